#pragma once
// Camera shakes and the full-screen fade of a game scene. Cameras by number:
// 0 the interface camera "UI_CAMERA_OBJ", 1 the main camera
// "MAIN_CAMERA_OBJ", 2 the background camera "BG_CAMERA_OBJ". The fade is the
// sprite "fadewhite_spt" under "UI_CAMERA_OBJ/UICamera", covering the screen.
#include <array>
#include <cstdint>

#include "engine/components.h"
#include "engine/object.h"
#include "engine/vec.h"

class PUB_Cam : public engine::Component {
public:
    ENGINE_CLASS(PUB_Cam);
    static constexpr int kCameras = 3;
    // Fades step by a float amount: an alpha within this of its end counts as
    // there, so a fade of 0.02 a step takes its 50 steps.
    static constexpr float kFadeTolerance = 1e-4f;

    struct SHAKE_CAM_STR {
        int32_t timer = 0;   // frames left
        float range = 0;     // largest offset in scene units
        bool act_sw = false;  // shaking
        engine::Vec3 pos{};     // position set this frame
        engine::Vec3 org_pos{};  // resting local position
    };

    engine::Ref<engine::GameObject> shake_cam0, shake_cam1, shake_cam2;
    std::array<SHAKE_CAM_STR, kCameras> shake_cam{};

    engine::Ref<engine::SpriteRenderer> fade_spt;
    bool fade_act_sw = false;
    int32_t fade_type = 0;  // 0 towards full colour, 1 towards clear
    float fade_speed = 0;   // alpha per frame
    engine::Rgba FadeColor{1, 1, 1, 0};  // a is the current alpha

    // Finds the fade sprite (hidden) and the three cameras.
    void BeginScript();
    // Each camera's current local position becomes its rest position; every
    // shake stops.
    void ShakeCameraResetSet();
    // Puts the camera back at rest, then sets its shake (actsw false stops it).
    void ShakeCameraSet(int cam_num, bool actsw, float range, int timer);
    void ShakeCameraSetAll(bool actsw, float range, int timer);
    // Starts (sw) or stops a fade of `type` from col's alpha by `speed` a step.
    void FadeSet(bool sw, int type, engine::Rgba col, float speed);
    // One shake step of each camera, then one fade step while fading.
    void FrameUpdate();

    void CamerasOrgPosReset(int kind, engine::Vec3 pos);
    void SetCameraRotate(int cam_num, float value);
    void SetCameraZoomFactor(float value);

private:
    engine::GameObject* camera(int cam_num) const;
    bool cam_ok(int cam_num, const char* op) const;
};
