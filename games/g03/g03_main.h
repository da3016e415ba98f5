#pragma once
// Game g03 "GUSTRA NOLE": the first-series frame with g03's values, and the
// faces its event reels receive while they spin (wild faces on the reels the
// kind-2 show has struck, the base symbol on reel 0 of a kind-1 event).
#include "games/common/module_frame.h"

class g03_main : public games::GameMain {
public:
    ENGINE_CLASS(g03_main);
    g03_main();

protected:
    void SpinFace(int i, int& kind, int& frame) override;
};
