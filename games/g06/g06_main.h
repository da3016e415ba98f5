#pragma once
// Game g06: the first-series frame with g06's values. The anticipation after
// two bonus reels reads the strip faces when the event is the scattered-cell
// one (the reels land on them before the rewrite is drawn).
#include "games/common/module_frame.h"

class g06_main : public games::GameMain {
public:
    ENGINE_CLASS(g06_main);
    g06_main();

protected:
    int AnticipationFace(int i, int r) const override;
};
