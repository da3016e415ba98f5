#pragma once
// Game g10 "SKORVA LINDAB": the later first-series frame with g10's values.
// The chest-and-key preview holds the reels while its show lays the covers;
// a reel under four covers lands without the stop sound. Once the reels
// stand, the event state reveals the composed symbols under the covers on
// its 30th frame and ends on its 60th.
#include "games/common/module_frame.h"

class g10_main : public games::GameMain {
public:
    ENGINE_CLASS(g10_main);
    g10_main();

    // The frames of the event state at which the covers open and the result
    // begins.
    static constexpr int kRevealFrame = 30;
    static constexpr int kResultFrame = 60;

protected:
    bool WildEventStep() override;
};
