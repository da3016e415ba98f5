/*
 * Sets up the background scene and moves BG_CENTER_OBJ a little each frame. BeginScript looks up
 * the light, camera and fade sprite, and BgKindSet then recolours light, fog and camera background
 * for the base or free-spin look. SetCamTargetPos only fills Move, and FrameUpdate does the
 * moving: it eases while yegonum is nonzero and otherwise sways between two points.
 */
#include "games/g01/g01_bgact.h"

#include <algorithm>

#include "engine/engine.h"

void g01_bgact::BeginScript() {
    GameBgact::BeginScript();
    BG_CENTER_OBJ = engine::find("BG_/CENTER_OBJ");
    if (engine::Ref<engine::GameObject> l = engine::find("bg_Directional_light")) bg_light_obj = l->get<engine::Light>();
    if (engine::Scene* s = engine::scenes().current()) {
        s->fog.mode = engine::Fog::Mode::Linear;
        s->fog.start = 0;
        s->fog.end = 170;
        s->fog.enabled = true;
    }
    Move = MOVESTR{};
    if (engine::Ref<engine::GameObject> cam = engine::find("BG_CAMERA_OBJ/BGCamera")) {
        BGCAM = cam->get<engine::Camera>();
        if (engine::Ref<engine::GameObject> f = cam->find("fade_spt")) fadewhite_spt = f->get<engine::SpriteRenderer>();
    }
    BackFadeSet(false, 0, 0);
    // Comes after the lookups, because BgKindSet skips a light or camera that has not been found
    // yet.
    BgKindSet(0);
}

void g01_bgact::BgKindSet(int kind) {
    const bool free = kind != 0;
    BgStr.free_sw = free;
    if (engine::Light* l = bg_light_obj.get()) {
        l->color = free ? engine::Rgba{1, 0.59607846f, 0, 1} : engine::Rgba{0.8f, 0.8f, 0.8f, 1};
        l->intensity = 2;
    }
    if (engine::Scene* s = engine::scenes().current())
        s->fog.color = free ? engine::Rgba{0.2509804f, 0.101960786f, 0, 1}
                            : engine::Rgba{0.16862746f, 0.19607843f, 0.20784314f, 1};
    if (engine::Camera* c = BGCAM.get())
        c->background = free ? engine::Rgba{0.33f, 0.18f, 0.08f, 1} : engine::Rgba{0.26f, 0.29f, 0.3f, 1};
}

void g01_bgact::BgLightOnOff(bool sw) {
    if (engine::Light* l = bg_light_obj.get())
        if (l->object().active_self() != sw) l->object().set_active(sw);
}

// A type outside 0 to 4 changes dir and speed but keeps the old target.
void g01_bgact::SetCamTargetPos(int type) {
    Move.dir = type;
    Move.move_speed = 2;
    switch (type) {
    case 0:
        Move.target_pos = {0, 8, -15};
        Move.move_speed = 4;
        break;
    case 1: Move.target_pos = {0, 7, -26}; break;
    case 2: Move.target_pos = {0, 10, 0}; break;
    case 3: Move.target_pos = {0, 30, 50}; break;
    case 4: Move.target_pos = {0, 50, 26}; break;
    default: break;
    }
}

void g01_bgact::FrameUpdate() {
    BackFadeAct();
    engine::GameObject* o = BG_CENTER_OBJ.get();
    if (!o) return;
    const float dt = engine::clock().delta();
    engine::Transform& t = o->transform();
    const engine::Vec3 at = t.local_position();
    if (G_DEF && G_DEF->CBOXF && G_DEF->CBOXF->cbox.yegonum != 0) {
        // Covers a share of the remaining distance: at 60 frames a second and speed 2 that is 1/30
        // per frame, and the clamp stops a long frame from overshooting.
        t.set_local_position(engine::lerp(at, Move.target_pos, std::clamp(dt * Move.move_speed, 0.0f, 1.0f)));
        return;
    }
    t.set_local_position(engine::move_towards(at, Move.target_pos, dt * Move.move_speed));
    if ((t.local_position() - Move.target_pos).sqr_length() >= kArrived) return;
    // Only dir 0 and 1 swap ends, about 11 units apart or 5.5 seconds at speed 2; with dir 2 to 4
    // the object stays at its target.
    if (Move.dir == 1) {
        Move.dir = 0;
        Move.target_pos = {0, 8, -15};
        Move.move_speed = 2;
    } else if (Move.dir == 0) {
        Move.dir = 1;
        Move.target_pos = {0, 7, -26};
        Move.move_speed = 2;
    }
}
