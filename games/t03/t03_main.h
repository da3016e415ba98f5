#pragma once
// t03's main class: the second-series frame with t03's values; the free-spin
// caveman replaces the side caveman while free spins run, and the event's
// wild reels land as one tall wild per reel.
#include "games/t03/t03_def.h"

class t03_main : public games::GameMain {
public:
    ENGINE_CLASS(t03_main);
    t03_main();

protected:
    void OnFreeSpinLook(bool start) override;
    int EventWildFrame(int kind, int row) const override;
};
