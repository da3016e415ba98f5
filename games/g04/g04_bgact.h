#pragma once
// Game g04's background: the fade, its base and free-spin looks (light and
// background sprite), a slow swing of its centre about the vertical axis,
// and the grey event look that holds the swing while a preview runs.
#include <array>

#include "engine/components.h"
#include "games/common/module_frame.h"

class g04_bgact : public games::GameBgact {
public:
    ENGINE_CLASS(g04_bgact);
    // The swing: degrees per frame and its bounds.
    static constexpr float kSwingStep = 0.025f;
    static constexpr float kSwingLimit = 15.0f;

    struct SWINGSTR {
        int move_dir = 0;    // 0 turning up to +15, 1 down to -15
        float move_ang = 0;  // degrees about the y axis
        bool event_sw = false;
    };
    SWINGSTR Swing;
    engine::Ref<engine::GameObject> BG_CENTER_OBJ;
    engine::Ref<engine::Light> bg_light_obj;
    std::array<engine::Ref<engine::SpriteRenderer>, 2> bg_spt;

    void BeginScript() override;
    void BgKindSet(int kind) override;
    void BgLightOnOff(bool sw) override;
    // The preview's grey look (sw) or the normal one; the swing pauses
    // while it is on.
    void BgSendEventStat(bool sw);
    void FrameUpdate() override;
};
