#pragma once
// t18's main class: the later group's second-series frame started at -150
// and sped up by 15 a frame, the reels never dimmed; the anticipation reads
// the window as drawn; every event spin and every free spin goes through
// the event state, whose show draws the wild faces at its end; the covers
// change art with the free spins' look.
#include "games/t18/t18_def.h"

class t18_main : public games::GameMain {
public:
    ENGINE_CLASS(t18_main);
    t18_main();

protected:
    // The event's per-frame step (the stone's slow turn), then the frame's.
    void ShowsFrameUpdate() override;
    void OnFreeSpinLook(bool start) override;
};
