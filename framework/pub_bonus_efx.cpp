/*
 * Places the scatter marks over the reels and switches them on and off. BeginScript has to run
 * first, since it looks up the scene objects and stores the highlight position of each reel for
 * later calls. The reels share one highlight, so showing it over another reel moves it, while each
 * reel has its own burst.
 */
#include "framework/pub_bonus_efx.h"

#include <string>

#include "engine/log.h"
#include "engine/scene.h"
#include "session/format.h"

void PUB_Bonus_Efx::BeginScript() {
    free_efx_spt = engine::find("FREE_PTC_EFX/free_efx_spt");
    engine::Vec3 base{};
    if (free_efx_spt) {
        base = free_efx_spt->transform().local_position();
        free_efx_spt->set_active(false);
    }
    engine::GameObject* group = engine::try_find("FREE_PTC_EFX");
    for (int i = 0; i < kReels; ++i) {
        free_get_ptc[size_t(i)].reset();
        // A burst missing from the scene leaves its slot empty, and playing it later does nothing.
        engine::GameObject* o = group ? group->try_find(session::compose("free_get_ptc{0:#0}", i)) : nullptr;
        if (auto* p = o ? o->try_get<engine::ParticleSystem>() : nullptr) {
            free_get_ptc[size_t(i)] = p->ref<engine::ParticleSystem>();
            engine::Vec3 at = o->transform().local_position();
            // Only x is replaced: reel 3 moves to x 1.005 and keeps its height and depth.
            o->transform().set_local_position({kReelX[size_t(i)], at.y, at.z});
        }
        REEL_GROUP_POS[size_t(i)] = {kReelX[size_t(i)], base.y, base.z};
    }
}

bool PUB_Bonus_Efx::reel_ok(int idx, const char* op) const {
    if (idx >= 0 && idx < kReels) return true;
    engine::log_debug(std::string("PUB_Bonus_Efx::") + op + ": reel " + std::to_string(idx) + " is outside 0-4");
    return false;
}

void PUB_Bonus_Efx::Free2SymbolEffectSet(bool sw, int idx, int type) {
    (void)type;
    // Hiding ignores idx, so it needs no valid reel.
    if (!sw) {
        if (free_efx_spt) free_efx_spt->set_active(false);
        return;
    }
    if (!reel_ok(idx, "Free2SymbolEffectSet") || !free_efx_spt) return;
    free_efx_spt->transform().set_local_position(REEL_GROUP_POS[size_t(idx)]);
    free_efx_spt->set_active(true);
}

void PUB_Bonus_Efx::Free2SymbolGetEffectSet(int idx, float pos_y) {
    if (!reel_ok(idx, "Free2SymbolGetEffectSet")) return;
    engine::ParticleSystem* p = free_get_ptc[size_t(idx)].get();
    if (!p) return;
    engine::Transform& t = p->object().transform();
    const engine::Vec3 at = t.local_position();
    t.set_local_position({at.x, pos_y, at.z});
    p->play();
}
