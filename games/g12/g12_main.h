#pragma once
// Game g12 "VARUTEN DRASK": the later first-series frame with g12's values.
// Its event plays inside the preview while the reels spin: a reel the spear
// has struck receives the event's symbol on every face that enters it, so it
// lands showing what the builder composed, and the event state after the
// stop has nothing left to do.
#include "games/common/module_frame.h"

class g12_main : public games::GameMain {
public:
    ENGINE_CLASS(g12_main);
    g12_main();

protected:
    void SpinFace(int i, int& kind, int& frame) override;
    bool WildEventStep() override { return true; }
};
