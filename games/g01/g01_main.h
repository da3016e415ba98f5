#pragma once
// Game g01 "BRAVIK SOLUNE": the first-series frame with g01's values and its
// kind-3 event suspense (the anticipation highlight moves from reel 0 to
// reel 4 while reel 4 is held back).
#include "games/common/module_frame.h"

class g01_main : public games::GameMain {
public:
    ENGINE_CLASS(g01_main);
    g01_main();

protected:
    void OnReelLanding(int i) override;

private:
    bool kind3() const;
};
