/*
 * Shakes three cameras around stored rest positions and fades a sprite over the screen, one step
 * per FrameUpdate. BeginScript finds the objects, and ShakeCameraResetSet then records where the
 * cameras rest. Shakes and the fade keep their own state, so they can run together.
 */
#include "framework/pub_cam.h"

#include <string>

#include "engine/log.h"
#include "engine/random.h"
#include "engine/scene.h"

void PUB_Cam::BeginScript() {
    engine::Ref<engine::GameObject> fade = engine::find("UI_CAMERA_OBJ/UICamera/fadewhite_spt");
    fade_spt = fade ? fade->get<engine::SpriteRenderer>() : engine::Ref<engine::SpriteRenderer>{};
    if (fade) fade->set_active(false);
    fade_act_sw = false;
    shake_cam0 = engine::find("UI_CAMERA_OBJ");
    shake_cam1 = engine::find("MAIN_CAMERA_OBJ");
    shake_cam2 = engine::find("BG_CAMERA_OBJ");
}

engine::GameObject* PUB_Cam::camera(int cam_num) const {
    switch (cam_num) {
    case 0: return shake_cam0.get();
    case 1: return shake_cam1.get();
    case 2: return shake_cam2.get();
    default: return nullptr;
    }
}

bool PUB_Cam::cam_ok(int cam_num, const char* op) const {
    if (cam_num >= 0 && cam_num < kCameras) return true;
    engine::log_debug(std::string("PUB_Cam::") + op + ": camera " + std::to_string(cam_num) + " is outside 0-2");
    return false;
}

void PUB_Cam::ShakeCameraResetSet() {
    for (int k = 0; k < kCameras; ++k) {
        SHAKE_CAM_STR& c = shake_cam[size_t(k)];
        // Reads the position as it stands, so calling this during a shake would make the shaken
        // offset the new rest position.
        if (engine::GameObject* cam = camera(k)) c.org_pos = cam->transform().local_position();
        c.act_sw = false;
    }
}

void PUB_Cam::ShakeCameraSet(int cam_num, bool actsw, float range, int timer) {
    if (!cam_ok(cam_num, "ShakeCameraSet")) return;
    SHAKE_CAM_STR& c = shake_cam[size_t(cam_num)];
    // A shake that replaces a running one starts from rest, and one that is stopped leaves no
    // offset behind.
    if (engine::GameObject* cam = camera(cam_num)) cam->transform().set_local_position(c.org_pos);
    c.range = range;
    c.timer = timer;
    c.act_sw = actsw;
}

void PUB_Cam::ShakeCameraSetAll(bool actsw, float range, int timer) {
    for (int k = 0; k < kCameras; ++k) ShakeCameraSet(k, actsw, range, timer);
}

void PUB_Cam::FadeSet(bool sw, int type, engine::Rgba col, float speed) {
    fade_act_sw = sw;
    // The sprite keeps its old colour until the next FrameUpdate, which takes the first step from
    // col before writing it.
    if (fade_spt) fade_spt->object().set_active(sw);
    fade_type = type;
    fade_speed = speed;
    FadeColor = col;
}

void PUB_Cam::FrameUpdate() {
    for (int k = 0; k < kCameras; ++k) {
        SHAKE_CAM_STR& c = shake_cam[size_t(k)];
        if (!c.act_sw) continue;
        engine::GameObject* cam = camera(k);
        // The last count is spent on going back to rest: a timer of 3 gives two shaken frames,
        // then the return. A timer of 0 or less ends on the first step.
        const int32_t before = c.timer--;
        if (before <= 1) {
            c.timer = 0;
            c.act_sw = false;
            if (cam) cam->transform().set_local_position(c.org_pos);
            continue;
        }
        // Offsets are measured from the rest position, so they do not add up. A random 0.75 with
        // range 0.2 gives 0.1.
        const float dx = (engine::Random::Value() * 2.0f - 1.0f) * c.range;
        const float dy = (engine::Random::Value() * 2.0f - 1.0f) * c.range;
        c.pos = {c.org_pos.x + dx, c.org_pos.y + dy, c.org_pos.z};
        if (cam) cam->transform().set_local_position(c.pos);
    }

    if (!fade_act_sw) return;
    if (fade_type == 1) {
        FadeColor.a -= fade_speed;
        if (FadeColor.a <= kFadeTolerance) {
            FadeColor.a = 0;
            fade_act_sw = false;
            if (fade_spt) fade_spt->object().set_active(false);
        }
    } else if (fade_type == 0) {
        // Unlike the fade to clear, this one leaves the sprite active at its end, so the screen
        // stays covered until FadeSet changes it.
        FadeColor.a += fade_speed;
        if (FadeColor.a >= 1.0f - kFadeTolerance) {
            FadeColor.a = 1;
            fade_act_sw = false;
        }
    }
    if (fade_spt) fade_spt->color = FadeColor;
}

void PUB_Cam::CamerasOrgPosReset(int kind, engine::Vec3 pos) {
    // The camera itself does not move here. The new rest position counts from the next shake step
    // or ShakeCameraSet.
    if (cam_ok(kind, "CamerasOrgPosReset")) shake_cam[size_t(kind)].org_pos = pos;
}

void PUB_Cam::SetCameraRotate(int cam_num, float value) {
    if (!cam_ok(cam_num, "SetCameraRotate")) return;
    if (engine::GameObject* cam = camera(cam_num)) {
        engine::Vec3 e = cam->transform().local_euler();
        cam->transform().set_local_euler({e.x, e.y, value});
    }
}

void PUB_Cam::SetCameraZoomFactor(float value) { (void)value; }
