#pragma once
// t20's main class: the later second-series frame with t20's values (7, 10
// and 15 free spins, the common anticipation, the stop sound only for a reel
// with an uncovered cell, the jackpot mode cleared and the 60-frame
// 1280 x 720 screen asked for in test mode); a bonus-game spin plays its
// game in state 14, which pays the spin's win by itself on its last frame.
#include "games/t20/t20_def.h"

class t20_main : public games::GameMain {
public:
    ENGINE_CLASS(t20_main);
    t20_main();

protected:
    // The shows of this spin that a build without play leaves out.
    void BuildShowSteps(std::vector<std::string>& left_out) override;
    bool WildEventStep() override;
};
