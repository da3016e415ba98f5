#pragma once
// t05's main class: the second-series frame with t05's values; after the stop
// the bull cells take the wild face of the fight's winning colour, and the
// event bulls take the arena for the free spins.
#include "games/t05/t05_def.h"

class t05_main : public games::GameMain {
public:
    ENGINE_CLASS(t05_main);
    t05_main();

protected:
    void OnFreeSpinLook(bool start) override;
    int EventWildFrame(int kind, int row) const override;
    bool EventWildCell(int i, int row) const override;
};
