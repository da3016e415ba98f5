#pragma once
// Game g03's background: the fade, its base and free-spin looks (light, fog,
// camera colour and which backdrop shows), and a slow sway of the background
// camera that a preview freezes at its centre.
#include "engine/components.h"
#include "games/common/module_frame.h"

class g03_bgact : public games::GameBgact {
public:
    ENGINE_CLASS(g03_bgact);
    float ang = 0;       // sway, degrees of yaw
    int ang_dir = 0;     // 1 up, 0 down
    bool event_sw = false;

    engine::Ref<engine::Light> bg_light_obj;
    engine::Ref<engine::Camera> BGCAM;
    engine::Ref<engine::GameObject> BACK_NORMAL_OBJ;
    engine::Ref<engine::GameObject> BACK_FREE_OBJ;

    void BeginScript() override;
    void BgKindSet(int kind) override;
    void BgLightOnOff(bool sw) override;
    void SetBgCamCenter(bool sw);
    void FrameUpdate() override;
};
