#pragma once
// Game g02 "TAMBRO VESKOR": the first-series frame with g02's values. When
// all reels stand on a spin with an event, the animal show starts and play
// waits in state 14 until it reports its end.
#include "games/common/module_frame.h"

class g02_main : public games::GameMain {
public:
    ENGINE_CLASS(g02_main);
    g02_main();

protected:
    void OnEventStopped() override;
    bool WildEventStep() override;
    int AnticipationFace(int i, int r) const override;
    int LandingMarkFace(int i, int r) const override;
};
