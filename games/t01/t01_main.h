#pragma once
// t01's main class: the second-series frame with t01's values; the
// anticipation delays and landing marks of strip A, the anticipation sprite
// over reel 2 only, and the wolf's event redrawn from the composed window.
#include "games/t01/t01_def.h"

class t01_main : public games::SecondSeriesMain {
public:
    ENGINE_CLASS(t01_main);
    t01_main();

    void SpinStartCheck2FreeSymbol() override;

protected:
    void OnSceneStart() override;
    // The texts are refreshed as soon as a spin starts.
    void OnSpinStart() override;
    void LandingAnticipation(int i) override;
    void OnReelStopped(int i) override;
    int AllStopNext() override;
    int EventWildFrame(int kind, int row) const override;
};
