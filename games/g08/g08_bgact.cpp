/*
 * Keeps g08's background moving: each frame FrameUpdate advances the fade, the point light's
 * pulse, the main light's sweep and the camera pivot. SetMoveCam only stores a target in Move,
 * which move_pivot then approaches and GetMoveCamEnd checks. The lights change by fixed steps a
 * frame, while the pivot goes by elapsed time. A scene object that is missing has its part
 * skipped.
 */
#include "games/g08/g08_bgact.h"

#include <algorithm>

#include "engine/engine.h"

namespace {

constexpr float kLightStep = 0.1f;
constexpr float kLightSide = 7.0f;
constexpr float kPulseStep = 0.2f;
constexpr float kPulseHigh = 8.0f;
constexpr float kPulseLow = 1.0f;

}  // namespace

void g08_bgact::BeginScript() {
    GameBgact::BeginScript();
    BG_CENTER_OBJ = engine::find("CENTER_OBJ");
    if (auto l = engine::find("bg_main_light")) bg_light_obj = l->get<engine::Light>();
    if (auto l = engine::find("bg_point_light")) bg_point_light_obj = l->get<engine::Light>();
    if (auto p = engine::find("bg_pharaoh_back_ptc")) bg_pharaoh_back_ptc = p->get<engine::ParticleSystem>();
    if (auto cam = engine::find("BG_CAMERA_OBJ/BGCamera"))
        if (auto f = cam->find("fade_spt")) fadewhite_spt = f->get<engine::SpriteRenderer>();
    if (engine::Light* l = bg_point_light_obj.get()) {
        l->set_enabled(false);
        l->intensity = 0;
    }
    if (engine::ParticleSystem* p = bg_pharaoh_back_ptc.get()) p->stop();
    BgKindSet(0);
    Move = MOVESTR{};
    // Has to follow the reset of Move: it takes the scene's own rotation as target, so the pivot
    // doesn't turn on its way to the default position.
    if (engine::GameObject* c = BG_CENTER_OBJ.get()) Move.target_rot = c->transform().local_rotation();
    BackFadeSet(false, 0, 0);
}

// Puts the light back at x 0 but keeps main_light_dir, so the sweep goes on in the direction it
// had. The sweep changes x alone, so the depth set here, 20 or 30, lasts.
void g08_bgact::BgKindSet(int kind) {
    BgStr.free_sw = kind != 0;
    engine::Light* l = bg_light_obj.get();
    if (!l) return;
    if (kind == 0) {
        l->color = {0, 1, 1, 1};
        l->object().transform().set_local_position({0, 7.6f, 20});
    } else {
        l->color = {1, 0.5882f, 0.1373f, 1};
        l->object().transform().set_local_position({0, 7.6f, 30});
    }
}

void g08_bgact::SetMoveCam(engine::Vec3 target_pos, engine::Vec3 target_rot) {
    Move.target_pos = target_pos;
    Move.target_rot = engine::Quat::euler(target_rot);
}

// A missing pivot counts as arrived, so a caller waiting for the end can go on. The rotation is
// snapped because move_pivot stops turning once the position is reached, possibly with part of the
// turn left.
bool g08_bgact::GetMoveCamEnd() {
    engine::GameObject* c = BG_CENTER_OBJ.get();
    if (!c) return true;
    engine::Transform& t = c->transform();
    if (engine::distance(t.local_position(), Move.target_pos) >= kPivotNear) return false;
    t.set_local_rotation(Move.target_rot);
    return true;
}

void g08_bgact::BgPharaohPtcSet(bool sw, engine::Rgba col) {
    engine::ParticleSystem* p = bg_pharaoh_back_ptc.get();
    if (!p) return;
    if (sw) {
        p->start_color = col;
        p->play();
    } else {
        p->stop();
    }
}

// The intensity is kept, so a light switched on again brightens from where its pulse stopped.
void g08_bgact::BgPharahoLightSet(bool sw, engine::Rgba col) {
    engine::Light* l = bg_point_light_obj.get();
    if (!l) return;
    l->set_enabled(sw);
    l->color = col;
    Move.point_light_dir = 0;
}

// The first rise from 0 to 8 takes about 40 frames; after that the pulse swings between 8 and 1,
// about 35 frames each way.
void g08_bgact::BgPharahoLightAct() {
    engine::Light* l = bg_point_light_obj.get();
    if (!l || !l->enabled()) return;
    if (Move.point_light_dir == 0) {
        l->intensity = std::min(l->intensity + kPulseStep, kPulseHigh);
        if (l->intensity >= kPulseHigh) Move.point_light_dir = 1;
    } else {
        l->intensity = std::max(l->intensity - kPulseStep, kPulseLow);
        if (l->intensity <= kPulseLow) Move.point_light_dir = 0;
    }
}

// One crossing from -7 to 7 takes about 140 frames; the clamp lands exactly on the edge, where the
// direction turns.
void g08_bgact::sweep_main_light() {
    engine::Light* l = bg_light_obj.get();
    if (!l) return;
    engine::Transform& t = l->object().transform();
    engine::Vec3 p = t.local_position();
    if (Move.main_light_dir == 0) {
        p.x = std::min(p.x + kLightStep, kLightSide);
        if (p.x >= kLightSide) Move.main_light_dir = 1;
    } else {
        p.x = std::max(p.x - kLightStep, -kLightSide);
        if (p.x <= -kLightSide) Move.main_light_dir = 0;
    }
    t.set_local_position(p);
}

void g08_bgact::move_pivot() {
    engine::GameObject* c = BG_CENTER_OBJ.get();
    if (!c) return;
    engine::Transform& t = c->transform();
    if (engine::distance(t.local_position(), Move.target_pos) < kPivotNear) return;
    const float dt = engine::clock().delta();
    t.set_local_position(engine::move_towards(t.local_position(), Move.target_pos, kPivotSpeed * dt));
    // With a frame of 1/60 second this covers a twelfth of the turn left; the clamp keeps a frame
    // longer than 0.2 seconds from turning past the target.
    t.set_local_rotation(engine::slerp(t.local_rotation(), Move.target_rot, std::clamp(5.0f * dt, 0.0f, 1.0f)));
}

void g08_bgact::FrameUpdate() {
    BackFadeAct();
    BgPharahoLightAct();
    sweep_main_light();
    move_pivot();
}
