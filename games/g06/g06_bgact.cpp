/*
 * Drives game g06's backdrop: its look, the sway of its centre and the hammer wheel, whose state
 * sits in Move and advances once per FrameUpdate. HammerSelectMoveSet(true, ang) raises and spins
 * the wheel, GetHammerSelectEnd tells when it has stopped, and HammerSelectMoveSet(false, ...)
 * returns to swaying. Height and rotation have separate flags, so ending the turn does not lower
 * the wheel; SetBgGroup does that.
 */
#include "games/g06/g06_bgact.h"

#include <algorithm>
#include <string>

#include "engine/engine.h"
#include "engine/random.h"

void g06_bgact::BeginScript() {
    GameBgact::BeginScript();
    if (auto bg = engine::find("BACKGROUND")) {
        BG_GROUP = bg->find("BG_GROUP");
        bg_free_thunder_ptc = bg->find("bg_free_thunder_ptc");
    }
    if (BG_GROUP)
        for (size_t h = 0; h < BG_HAMMER_ANI.size(); ++h)
            if (auto a = BG_GROUP->find("BG_HAMMER" + std::to_string(h + 1))) BG_HAMMER_ANI[h] = a->get<engine::Animation>();
    CENTER_OBJ = engine::find("CENTER_OBJ");
    if (auto l = engine::find("bg_Directional_light")) bg_light_obj = l->get<engine::Light>();
    if (auto b = engine::find("BG_/background_spt")) background_spt = b->get<engine::SpriteRenderer>();
    if (auto cam = engine::find("BG_CAMERA_OBJ/BGCamera"))
        if (auto f = cam->find("fade_spt")) fadewhite_spt = f->get<engine::SpriteRenderer>();
    if (engine::GameObject* w = BG_GROUP.get()) w->set_active(false);
    if (engine::Scene* s = engine::scenes().current()) {
        s->fog.mode = engine::Fog::Mode::Linear;
        s->fog.color = {0, 105.0f / 255, 94.0f / 255, 0.5f};
        s->fog.start = 0;
        s->fog.end = 100;
        s->fog.density = 0;
        s->fog.enabled = false;
    }
    // Must follow the lookups above: it skips a light, backdrop or thunder object that is not yet
    // bound, and the normal look would not be applied.
    BgKindSet(0);
    Move = MOVESTR{};
    Move.dir = engine::Random::Range(0, 2);
    BackFadeSet(false, 0, 0);
}

void g06_bgact::BgKindSet(int kind) {
    const bool free = kind != 0;
    BgStr.free_sw = free;
    if (engine::Light* l = bg_light_obj.get())
        l->color = free ? engine::Rgba{1, 190.0f / 255, 100.0f / 255, 1} : engine::Rgba{1, 1, 1, 1};
    if (engine::SpriteRenderer* s = background_spt.get()) s->sprite = PB_DEF->GetSpriteAtlas(free ? "bg_free" : "bg_normal");
    if (engine::GameObject* t = bg_free_thunder_ptc.get()) t->set_active(free);
}

void g06_bgact::BgLightOnOff(bool sw) {
    if (engine::Light* l = bg_light_obj.get())
        if (l->object().active_self() != sw) l->object().set_active(sw);
}

void g06_bgact::HammerSelectMoveSet(bool sw, float ang) {
    if (!sw) {
        Move.ev_sw = false;
        Move.dir = engine::Random::Range(0, 2);
        Move.ang = 0;
        return;
    }
    Move.ev_sw = true;
    Move.dly = 0;
    // 1440 is four full turns, so a hammer at 90 degrees gives a stop angle of 1530.
    Move.ev_stop_ang = ang + 1440;
    Move.ang = 0;
    Move.ang_sub = 15;
    Move.ev_bg_groud_sw = true;
    if (engine::GameObject* w = BG_GROUP.get()) {
        w->set_active(true);
        w->transform().set_local_position(kWheelDown);
    }
}

void g06_bgact::SetBgGroup(bool) { Move.ev_bg_groud_sw = false; }

void g06_bgact::BgHammerAni(int idx, const std::string& ani_str) {
    if (idx < 0 || idx >= int(BG_HAMMER_ANI.size())) return;
    if (engine::Animation* a = BG_HAMMER_ANI[size_t(idx)].get()) {
        a->set_enabled(true);
        a->play(ani_str);
    }
}

void g06_bgact::wheel_height(float t) {
    engine::GameObject* w = BG_GROUP.get();
    if (!w) return;
    engine::Transform& tr = w->transform();
    if (Move.ev_bg_groud_sw) {
        tr.set_local_position(engine::lerp(tr.local_position(), engine::Vec3{0, 0, 0}, t));
    } else if (w->active_self()) {
        // Closes a fraction t of the remaining distance. At 60 frames a second t is about 0.083,
        // so the 23 units shrink below 0.1 in about 63 frames; the cut-off is needed because the
        // easing never quite arrives.
        tr.set_local_position(engine::lerp(tr.local_position(), kWheelDown, t));
        if ((tr.local_position() - kWheelDown).length() < 0.1f) w->set_active(false);
    }
}

void g06_bgact::turn() {
    engine::GameObject* w = BG_GROUP.get();
    engine::GameObject* c = CENTER_OBJ.get();
    if (Move.ev_sw) {
        ++Move.dly;
        if (Move.dly < 60) {
            Move.ang += Move.ang_sub;
            if (w) w->transform().set_local_euler({0, Move.ang, 0});
            // Eases the centre back to no rotation, so that the sway, which restarts from angle 0,
            // does not make it jump.
            if (c) c->transform().set_local_rotation(engine::slerp(c->transform().local_rotation(), engine::Quat{}, 0.1f));
            return;
        }
        // The first 59 frames turn 885 degrees at 15 each. From here the step falls by 0.3 per
        // frame to 1, and min() makes the last step land exactly on ev_stop_ang, which
        // GetHammerSelectEnd compares with ==.
        Move.ang_sub = std::max(Move.ang_sub - 0.3f, 1.0f);
        Move.ang = std::min(Move.ang + Move.ang_sub, Move.ev_stop_ang);
        if (w) w->transform().set_local_euler({0, Move.ang, 0});
        return;
    }
    Move.ang += Move.dir == 0 ? 0.1f : -0.1f;
    if (Move.ang >= kSwayLimit) Move.dir = 1;
    if (Move.ang <= -kSwayLimit) Move.dir = 0;
    if (c) c->transform().set_local_euler({0, Move.ang, 0});
}

void g06_bgact::FrameUpdate() {
    BackFadeAct();
    wheel_height(std::clamp(engine::clock().delta() * 5.0f, 0.0f, 1.0f));
    turn();
}
