#pragma once
// Game g16's background: the black fade in front of it, the centre's sway
// of 0.7 degrees either way about the vertical axis, the directional light,
// and the rain and the free-spin backdrop in free spins.
#include "engine/components.h"
#include "games/common/module_frame.h"

class g16_bgact : public games::GameBgact {
public:
    ENGINE_CLASS(g16_bgact);
    // The sway's step a frame and its bound (degrees).
    static constexpr float kSwayStep = 0.002f;
    static constexpr float kSwayBound = 0.7f;

    // The sway (the fade and the free-spin look are the frame's BgStr).
    struct SWAYSTR {
        int move_dir = 0;  // 0 turning one way, 1 the other
        float move_ang = 0;
        bool event_sw = false;  // kept, not read
    };
    SWAYSTR Sway;

    engine::Ref<engine::GameObject> BG_CENTER_OBJ;
    engine::Ref<engine::Light> bg_light_obj;
    engine::Ref<engine::ParticleSystem> bg_rain_ptc;
    engine::Ref<engine::SpriteRenderer> background_spt;

    void BeginScript() override;
    void FrameUpdate() override;
    void BgKindSet(int kind) override;
};
