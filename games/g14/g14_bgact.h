#pragma once
// Game g14's background: the black fade in front of it, the centre object
// swinging slowly between 0 and 15 degrees (back to rest while an event or
// preview holds it), the directional light in its base-game or free-spin
// colour, and the candle light that burns while the cauldron is out.
#include "engine/components.h"
#include "games/common/module_frame.h"

class g14_bgact : public games::GameBgact {
public:
    ENGINE_CLASS(g14_bgact);
    // The light's colours in the base game and in free spins.
    static constexpr engine::Rgba kNormalLight{0.3372549f, 0.8901961f, 1.0f, 1.0f};
    static constexpr engine::Rgba kFreeLight{1.0f, 0.78431374f, 0.3372549f, 1.0f};

    // The swing (the fade is the frame's BgStr).
    struct SWINGSTR {
        int move_dir = 0;     // 0 swinging up, 1 down
        float move_ang = 0;   // degrees about x
        bool event_sw = false;  // an event or preview holds the swing
        bool light_sw = false;  // the candle light is off
    };
    SWINGSTR Swing;

    engine::Ref<engine::GameObject> BG_CENTER_OBJ;
    engine::Ref<engine::Light> bg_light_obj;
    engine::Ref<engine::GameObject> BG_CANDLE_POINT_LIGHT;

    void BeginScript() override;
    void FrameUpdate() override;
    void BgKindSet(int kind) override;
    void BgEventStatSet(bool sw) { Swing.event_sw = sw; }
    // sw true: the candle light off; false: on.
    void BgLightStat(bool sw);
};
