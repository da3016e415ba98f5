/*
 * Drives the background in two ways: colour changes applied at once, and a camera rig moved a
 * little each frame. FrameUpdate gives an event move priority over the sway, and both share
 * Move.target_pos, so a flight home hands the rig back to the sway at x = 0. Scene objects are
 * looked up in BeginScript, and where one is missing its part of the work drops out.
 */
#include "games/g02/g02_bgact.h"

#include <algorithm>

#include "engine/engine.h"
#include "session/enums.h"
#include "session/pub_static.h"

void g02_bgact::BeginScript() {
    GameBgact::BeginScript();
    BG_CENTER_OBJ = engine::find("CENTER_OBJ");
    if (engine::Ref<engine::GameObject> bg = engine::find("BG_")) EV_POS = bg->find("EV_POS");
    if (engine::Ref<engine::GameObject> cam = engine::find("BG_CAMERA_OBJ/BGCamera")) {
        BGCAM = cam->get<engine::Camera>();
        if (engine::Ref<engine::GameObject> f = cam->find("fade_spt")) fadewhite_spt = f->get<engine::SpriteRenderer>();
    }
    if (engine::Ref<engine::GameObject> l = engine::find("bg_Directional_light")) {
        bg_light_obj = l->get<engine::Light>();
        if (engine::Light* light = bg_light_obj.get()) light->color = engine::Rgba{1, 0.61960787f, 0, 1};
    }
    if (engine::Scene* s = engine::scenes().current()) {
        s->fog.mode = engine::Fog::Mode::Linear;
        s->fog.color = engine::Rgba{0.57254905f, 0.8509804f, 1, 1};
        s->fog.start = 20;
        s->fog.end = 60;
        s->fog.density = 10;
        s->fog.enabled = enabled();
    }
    // This replaces the light and fog colours set above with the base look, so it has to come
    // after the lookups.
    BgKindSet(0);
    if (engine::SpriteRenderer* f = fadewhite_spt.get()) f->object().set_active(false);
    Move = MOVESTR{};
}

void g02_bgact::BgKindSet(int kind) {
    const bool free = kind != 0;
    BgStr.free_sw = free;
    if (engine::Light* l = bg_light_obj.get()) {
        l->intensity = 1.3f;
        l->color = free ? engine::Rgba{1, 0.61960787f, 0, 1} : engine::Rgba{1, 0.9647059f, 0.77254903f, 1};
    }
    if (engine::Scene* s = engine::scenes().current())
        s->fog.color = free ? engine::Rgba{0.47843137f, 0.36862746f, 0.16862746f, 1}
                            : engine::Rgba{0, 0.64705884f, 0.64705884f, 1};
    if (engine::Camera* c = BGCAM.get())
        c->background = free ? engine::Rgba{0.61f, 0.44f, 0.34f, 1} : engine::Rgba{0, 0.79f, 0.79f, 1};
}

void g02_bgact::BgLightOnOff(bool sw) {
    if (engine::Light* l = bg_light_obj.get())
        if (l->object().active_self() != sw) l->object().set_active(sw);
}

// A missing EV_POS sends the rig home even when sw is true, which also lets the move end.
void g02_bgact::SetMoveBgCam(bool sw) {
    Move.target_pos = sw && EV_POS ? EV_POS->transform().local_position() : engine::Vec3{0, 0, 0};
    Move.ev_sw = true;
}

void g02_bgact::MoveCam() {
    engine::GameObject* o = BG_CENTER_OBJ.get();
    if (!o) {
        Move.ev_sw = false;
        return;
    }
    engine::Transform& t = o->transform();
    // At 0.02 s a frame the rig covers a tenth of the remaining distance; the cap keeps a long
    // frame from overshooting.
    const float f = std::min(1.0f, engine::clock().delta() * 5);
    t.set_local_position(engine::lerp(t.local_position(), Move.target_pos, f));
    const engine::Vec3 home{0, 0, 0};
    // A target other than home keeps ev_sw set, which holds the rig there until
    // SetMoveBgCam(false).
    if (Move.target_pos == home && (t.local_position() - home).sqr_length() <= kHome * kHome) {
        t.set_local_position(home);
        Move.ev_sw = false;
    }
}

void g02_bgact::FrameUpdate() {
    BackFadeAct();
    if (Move.ev_sw) {
        MoveCam();
        return;
    }
    if (pub_static::playstr.reelact == GSEQ::REEL_WILD_EVENT) return;
    engine::GameObject* o = BG_CENTER_OBJ.get();
    if (!o) return;
    engine::Transform& t = o->transform();
    if ((t.local_position() - Move.target_pos).sqr_length() >= kArrived) {
        t.set_local_position(engine::move_towards(t.local_position(), Move.target_pos, Move.move_speed * engine::clock().delta()));
        return;
    }
    // Home counts as arrived too. From dir 0 the next target is x = 9, and reaching that turns the
    // rig to x = -9, 18 units or 36 s away.
    Move.dir = Move.dir == 0 ? 1 : 0;
    Move.target_pos = Move.dir == 1 ? engine::Vec3{9, 0, 0} : engine::Vec3{-9, 0, 0};
    Move.move_speed = 0.5f;
}
