#pragma once
// Game g07's background: the fade, the normal and free-spin looks (light
// and backdrop) and the background camera's slow sway between z 2 and 0.
#include "engine/components.h"
#include "engine/vec.h"
#include "games/common/module_frame.h"

class g07_bgact : public games::GameBgact {
public:
    ENGINE_CLASS(g07_bgact);
    // The sway: 0 toward pos1, 1 toward pos2, at move_speed units a second.
    struct MOVESTR {
        int dir = 0;
        float move_speed = 0.1f;
        engine::Vec3 pos1{0, 0, 2};
        engine::Vec3 pos2{0, 0, 0};
    };
    MOVESTR Move;

    engine::Ref<engine::Light> bg_light_obj;
    engine::Ref<engine::GameObject> BG_camera_obj;
    engine::Ref<engine::SpriteRenderer> background_spt;

    void BeginScript() override;
    void BgKindSet(int kind) override;
    void BgLightOnOff(bool sw) override;
    // The fade step, then the camera's sway.
    void FrameUpdate() override;
};
