#pragma once
// Idle auto logout: after lmit_time frames (5 minutes at 60 frames a second)
// without a touch or a press of the primary mouse button it tells its caller
// to leave. For the last 600 frames it shows the panel "Canvas" > "AUTO_BACK"
// counting the seconds down and inviting a touch to cancel.
//
// It sits on "SCRIPT_" of the lobby and of every game scene. Only the frames
// in which the caller calls AutoLogOutCheck count: the lobby calls it every
// frame, a game scene only while it is idle.
#include <cstdint>

#include "engine/components.h"
#include "engine/object.h"

class P_autoback : public engine::Component {
public:
    ENGINE_CLASS(P_autoback);
    // Frames of idle before leaving; the panel shows for the last kPanelFrames.
    static constexpr int32_t kLimitFrames = 18000;
    static constexpr int32_t kPanelFrames = 600;

    int32_t lmit_time = kLimitFrames;
    int32_t timout = kLimitFrames;

    engine::Ref<engine::GameObject> AUTO_BACK;
    engine::Ref<engine::Text> auto_out_txt;

    // Finds the panel and its text, hides the panel and fills the time.
    void BeginScript();
    // One frame of idle counting; true on the frame the time has run out (and
    // on every later call until something refills it). reset_sw (free spins or
    // auto play running) keeps the time full.
    bool AutoLogOutCheck(bool reset_sw);

private:
    void hide_panel();
};
