#pragma once
// t01's main class: the second-series frame with t01's values (the
// anticipation delays, landing marks and glow of the first series' form, the
// wolf's event redrawn from the composed window); each reel stands in full
// colour once its stop clip ends.
#include "games/t01/t01_def.h"

class t01_main : public games::GameMain {
public:
    ENGINE_CLASS(t01_main);
    t01_main();

protected:
    void OnReelStopped(int i) override;
};
