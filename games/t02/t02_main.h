#pragma once
// t02's main class: the second-series frame with t02's values; at the change
// into free spins the preview wolf gives way to the free-spin wolf, and back
// at their end.
#include "games/t02/t02_def.h"

class t02_main : public games::GameMain {
public:
    ENGINE_CLASS(t02_main);
    t02_main();

protected:
    void OnFreeSpinLook(bool start) override;
};
