/*
 * Switches the background's light and camera colour between two looks and moves its centre object.
 * BeginScript finds the scene objects and records where the centre stands. CamMoveSet then just
 * stores a request, which FrameUpdate carries out a little per frame, while the preview polls
 * CamMoveEnd to learn when to go on.
 */
#include "games/g05/g05_bgact.h"

#include <algorithm>

#include "engine/engine.h"

void g05_bgact::BeginScript() {
    GameBgact::BeginScript();
    CENTER_OBJ = engine::find("CENTER_OBJ");
    if (engine::Ref<engine::GameObject> l = engine::find("bg_Directional_light")) bg_light = l->get<engine::Light>();
    if (engine::Ref<engine::GameObject> cam = engine::find("BG_CAMERA_OBJ/BGCamera")) {
        BGCAM = cam->get<engine::Camera>();
        if (engine::Ref<engine::GameObject> f = cam->find("fade_spt")) fadewhite_spt = f->get<engine::SpriteRenderer>();
    }
    BgKindSet(0);
    event_sw = false;
    if (engine::GameObject* c = CENTER_OBJ.get()) org_pos = target_pos = c->transform().position();
    BackFadeSet(false, 0, 0);
}

void g05_bgact::BgKindSet(int kind) {
    const bool free = kind != 0;
    BgStr.free_sw = free;
    if (engine::Light* l = bg_light.get()) {
        l->intensity = free ? 1.0f : 0.5f;
        l->color = free ? engine::Rgba{1, 0.2196f, 1, 1} : engine::Rgba{1, 1, 1, 1};
    }
    if (engine::Camera* c = BGCAM.get())
        c->background = free ? engine::Rgba{0.10f, 0.10f, 0.10f, 1} : engine::Rgba{0.12f, 0, 0.12f, 1};
}

void g05_bgact::BgLightOnOff(bool sw) {
    if (engine::Light* l = bg_light.get())
        if (l->object().active_self() != sw) l->object().set_active(sw);
}

void g05_bgact::CamMoveSet(bool sw, float x, float y, float z) {
    target_pos = {x, y, z};
    event_sw = sw;
}

bool g05_bgact::CamMoveEnd() const {
    // Compared in world space, where the centre is moved and the target given.
    const engine::GameObject* c = CENTER_OBJ.get();
    // A missing centre counts as arrived; otherwise the preview would wait in its START state for
    // good.
    if (!c) return true;
    return (c->transform().position() - target_pos).sqr_length() < kArrived;
}

void g05_bgact::FrameUpdate() {
    BackFadeAct();
    engine::GameObject* c = CENTER_OBJ.get();
    if (!c) return;
    const float dt = engine::clock().delta();
    engine::Transform& t = c->transform();
    const engine::Vec3 at = t.position();
    if (event_sw) {
        // A delta of 0.02 covers 6% of the remaining way. The clamp keeps a long frame from
        // overshooting, and the snap supplies the exact arrival that CamMoveEnd's tiny tolerance
        // needs.
        engine::Vec3 next = engine::lerp(at, target_pos, std::clamp(dt * 3.0f, 0.0f, 1.0f));
        if ((next - target_pos).length() <= kSnap) next = target_pos;
        t.set_position(next);
    } else {
        t.set_position(engine::lerp(at, org_pos, std::clamp(dt * 10.0f, 0.0f, 1.0f)));
    }
}
