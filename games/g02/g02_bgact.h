#pragma once
// Game g02's background: the fade, the base and free-spin looks (light, fog
// and background camera colours), and the camera rig, which sways slowly
// between x = -9 and x = 9 and, during an animal show, flies to the event
// position and back home.
#include "engine/components.h"
#include "engine/vec.h"
#include "games/common/module_frame.h"

class g02_bgact : public games::GameBgact {
public:
    ENGINE_CLASS(g02_bgact);
    // Squared distance below which the sway has arrived.
    static constexpr float kArrived = 1e-10f;
    // Distance within which the flight home ends.
    static constexpr float kHome = 0.1f;

    struct MOVESTR {
        int dir = 0;
        float move_speed = 0.5f;
        engine::Vec3 target_pos{-9, 0, 0};
        bool ev_sw = false;
    };
    MOVESTR Move;
    engine::Ref<engine::GameObject> BG_CENTER_OBJ;
    engine::Ref<engine::GameObject> EV_POS;
    engine::Ref<engine::Light> bg_light_obj;
    engine::Ref<engine::Camera> BGCAM;

    void BeginScript() override;
    void BgKindSet(int kind) override;
    void BgLightOnOff(bool sw) override;
    void FrameUpdate() override;
    // Sends the rig to the event position (true) or home (false).
    void SetMoveBgCam(bool sw);
    // One frame of an event move.
    void MoveCam();
};
