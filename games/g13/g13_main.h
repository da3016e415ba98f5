#pragma once
// Game g13 "FLINDOR KAPRIN": the g13 form of the first series' last group.
// Events 1 and 2 play inside the preview while the reels spin, and the
// event state only draws the composed window into the reels; event 3 (the
// free spins' wild bonus reels) plays in the event state after the stop. In
// free spins a bonus symbol spins and lands as its win face, and the last
// free spin ends through the butterfly select.
#include "games/common/module_frame.h"

class g13_main : public games::GameMain {
public:
    ENGINE_CLASS(g13_main);
    g13_main();

protected:
    int AnticipationFace(int i, int r) const override;
    void SpinFace(int i, int& kind, int& frame) override;
    void OnEventStopped() override;
    bool WildEventStep() override;
    void OnFreeSpinLook(bool start) override;
};
