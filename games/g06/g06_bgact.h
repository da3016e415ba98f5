#pragma once
// Game g06's background: the fade, the normal and free-spin looks (light,
// backdrop, thunder), the slow sway of its centre and the wheel of four
// hammers that the preview turns to the event's hammer.
#include <array>
#include <string>

#include "engine/components.h"
#include "engine/vec.h"
#include "games/common/module_frame.h"

class g06_bgact : public games::GameBgact {
public:
    ENGINE_CLASS(g06_bgact);
    // Where the wheel rests below the backdrop, and the sway's limit.
    static constexpr engine::Vec3 kWheelDown{0, -23, 0};
    static constexpr float kSwayLimit = 12.0f;

    struct MOVESTR {
        int move_type = 0;
        int dir = 0;              // sway: 0 the angle grows, 1 it shrinks
        float ang = 0;            // degrees
        float ang_sub = 15;       // degrees per frame of the turning wheel
        bool ev_sw = false;       // the wheel is driven to ev_stop_ang
        bool ev_bg_groud_sw = false;  // the wheel rises
        float ev_stop_ang = 0;
        int dly = 0;
    };
    MOVESTR Move;

    engine::Ref<engine::GameObject> BG_GROUP;
    std::array<engine::Ref<engine::Animation>, 4> BG_HAMMER_ANI;
    engine::Ref<engine::GameObject> bg_free_thunder_ptc;
    engine::Ref<engine::GameObject> CENTER_OBJ;
    engine::Ref<engine::Light> bg_light_obj;
    engine::Ref<engine::SpriteRenderer> background_spt;

    void BeginScript() override;
    void BgKindSet(int kind) override;
    void BgLightOnOff(bool sw) override;
    void FrameUpdate() override;

    // sw true: the wheel rises and turns four full turns plus ang; false:
    // it is released and the sway starts again.
    void HammerSelectMoveSet(bool sw, float ang);
    bool GetHammerSelectEnd() const { return Move.ang == Move.ev_stop_ang; }
    // The wheel sinks again.
    void SetBgGroup(bool sw);
    void BgHammerAni(int idx, const std::string& ani_str);

private:
    void wheel_height(float t);
    void turn();
};
