#pragma once
// Game g15's underwater background: the black fade in front of it, the fog
// and the background camera's colour by game mode (black in free spins),
// its light, and the wave drifting between x = 8 and x = -8.
#include "engine/components.h"
#include "engine/vec.h"
#include "games/common/module_frame.h"

class g15_bgact : public games::GameBgact {
public:
    ENGINE_CLASS(g15_bgact);
    struct WAVESTR {
        engine::Vec3 move_pos{};
        engine::Rgba org_color{};
    };
    WAVESTR Wave;

    engine::Ref<engine::Camera> BG_CAM;
    engine::Ref<engine::Light> bg_light_obj;
    engine::Ref<engine::GameObject> bg_fish_ptc;
    engine::Ref<engine::GameObject> bg_Jellyfish_btc;
    engine::Ref<engine::GameObject> BG_WAVE_OBJ;

    void BeginScript() override;
    void FrameUpdate() override;
    void BgKindSet(int kind) override;
};
