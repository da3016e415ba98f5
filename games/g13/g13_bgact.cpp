/*
 * Binds the background's scene objects at the start, puts them in the normal state, and then runs
 * the fade and the drift once a frame. BgKindSet swaps the picture between normal and free spins
 * when it is called.
 */
#include "games/g13/g13_bgact.h"

#include "engine/engine.h"
#include "games/common/show_helpers.h"

namespace {

constexpr engine::Vec3 kNear{0, 0, 2};
constexpr engine::Vec3 kFar{0, 0, 0};
constexpr float kDriftSpeed = 0.1f;

}  // namespace

void g13_bgact::BeginScript() {
    GameBgact::BeginScript();
    BG_CENTER_OBJ = engine::find("CENTER_OBJ");
    bg_light_obj = games::shows::comp<engine::Light>("bg_Directional_light");
    if (engine::Light* l = bg_light_obj.get()) bg_light = l->object().ref();
    if (auto b = engine::find("BG_/background_spt")) {
        background_spt = b->get<engine::SpriteRenderer>();
        b->transform().set_local_position({0, 0, 6.7f});
    }
    if (engine::Scene* s = engine::scenes().current()) {
        s->fog.mode = engine::Fog::Mode::Linear;
        s->fog.color = {0.99215686f, 0.49411765f, 1, 1};
        s->fog.start = 0;
        s->fog.end = 170;
        s->fog.density = 0;
        // The fog values are stored but stay without effect while enabled is false.
        s->fog.enabled = false;
    }
    // Comes after the light and the picture are bound, since BgKindSet sets both and skips what is
    // missing.
    BgKindSet(0);
    fadewhite_spt = games::shows::comp<engine::SpriteRenderer>("BGCamera/fade_spt");
    if (engine::SpriteRenderer* f = fadewhite_spt.get()) f->object().set_active(false);
    Drift = DRIFTSTR{};
}

void g13_bgact::BgKindSet(int kind) {
    if (engine::Light* l = bg_light_obj.get()) l->intensity = 1;
    // Any kind other than 0 counts as the free-spin background.
    BgStr.free_sw = kind != 0;
    if (engine::SpriteRenderer* s = background_spt.get())
        s->sprite = PB_DEF->GetSpriteAtlas(kind != 0 ? "bg_free" : "bg_normal");
}

void g13_bgact::drift() { games::shows::sway(BG_CENTER_OBJ.get(), Drift.target_pos, kNear, kFar, kDriftSpeed); }

void g13_bgact::FrameUpdate() {
    BackFadeAct();
    drift();
}
