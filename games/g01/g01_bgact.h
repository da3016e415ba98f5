#pragma once
// Game g01's background: the fade, its base and free-spin looks (light, fog
// and background camera colours) and the background's camera drift, which
// follows the preview's targets while it runs and sways slowly otherwise.
#include "engine/components.h"
#include "engine/vec.h"
#include "games/common/module_frame.h"

class g01_bgact : public games::GameBgact {
public:
    ENGINE_CLASS(g01_bgact);
    // Squared distance below which a position has arrived.
    static constexpr float kArrived = 1e-10f;

    struct MOVESTR {
        int dir = 0;
        float move_speed = 2;
        engine::Vec3 target_pos{0, 8, -15};
    };
    MOVESTR Move;
    engine::Ref<engine::GameObject> BG_CENTER_OBJ;
    engine::Ref<engine::Light> bg_light_obj;
    engine::Ref<engine::Camera> BGCAM;

    void BeginScript() override;
    void BgKindSet(int kind) override;
    void BgLightOnOff(bool sw) override;
    void FrameUpdate() override;
    // The camera drift's target for a preview step (0 rest, 1 sway point,
    // 2 the statue wakes, 3 the dragon takes off, 4 it approaches the reels).
    void SetCamTargetPos(int type);
};
