/*
 * Switches the background between its normal and free-spin looks and glides the centre object.
 * BeginScript looks up the scene objects first, because BgKindSet works on them. SetBGMove only
 * stores a direction; FrameUpdate does the moving and clears it on arrival.
 */
#include "games/g10/g10_bgact.h"

#include <algorithm>

#include "engine/engine.h"
#include "games/common/show_helpers.h"

void g10_bgact::BeginScript() {
    GameBgact::BeginScript();
    BG_CENTER_OBJ = engine::find("CENTER_OBJ");
    bg_light_obj = {games::shows::comp<engine::Light>("bg_Point_light1"), games::shows::comp<engine::Light>("bg_Point_light2")};
    bg_shine_ptc = games::shows::comp<engine::ParticleSystem>("bg_shine_ptc");
    bg_electric_ptc = games::shows::comp<engine::ParticleSystem>("bg_electric_ptc");
    if (engine::Ref<engine::GameObject> cam = engine::find("BG_CAMERA_OBJ/BGCamera"))
        if (engine::Ref<engine::GameObject> f = cam->find("fade_spt")) fadewhite_spt = f->get<engine::SpriteRenderer>();
    move_kind = 0;
    BgKindSet(0);
    BackFadeSet(false, 0, 0);
}

// Any kind other than 0 gives the free-spin look. A light or particle system that was not found is
// skipped.
void g10_bgact::BgKindSet(int kind) {
    const bool free = kind != 0;
    BgStr.free_sw = free;
    if (engine::Light* l = bg_light_obj[0].get()) l->color = free ? engine::Rgba{1, 60.0f / 255, 1, 1} : engine::Rgba{0, 1, 1, 1};
    if (engine::Light* l = bg_light_obj[1].get())
        l->color = free ? engine::Rgba{0, 1, 1, 1} : engine::Rgba{1, 218.0f / 255, 122.0f / 255, 1};
    engine::ParticleSystem* on = (free ? bg_electric_ptc : bg_shine_ptc).get();
    engine::ParticleSystem* off = (free ? bg_shine_ptc : bg_electric_ptc).get();
    if (off) off->stop();
    if (on) on->play();
}

void g10_bgact::FrameUpdate() {
    BackFadeAct();
    engine::GameObject* c = BG_CENTER_OBJ.get();
    if (move_kind == 0 || !c) return;
    const engine::Vec3 to = move_kind == 1 ? engine::Vec3{0, 0, 0} : engine::Vec3{0, 6, 0};
    engine::Transform& t = c->transform();
    // The fraction grows with the frame time: a frame of 0.02 s covers a tenth of the remaining
    // way. The clamp keeps a frame longer than 0.2 s from overshooting the target.
    const float f = std::clamp(5.0f * games::shows::dt(), 0.0f, 1.0f);
    t.set_local_position(engine::lerp(t.local_position(), to, f));
    // A lerp only closes part of the gap each frame, so the arrival test is what ends the move.
    if (games::shows::arrived(t.local_position(), to)) move_kind = 0;
}
