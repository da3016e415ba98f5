#pragma once
// t10's main class: the second-series frame with t10's values. In free
// spins a spinning reel draws coins as wilds and fever symbols as symbol 0;
// outside them a reel landing on a fever symbol or full of coins plays its
// cue. A spin with a fever or coin bonus or a coin change enters the event
// state as the reels stand and plays its show there; each free spin shows
// its multiplier, and the reel frame stands one unit to the left in free
// spins.
#include "games/t10/t10_def.h"

class t10_event1;
class t10_yego;

class t10_main : public games::GameMain {
public:
    ENGINE_CLASS(t10_main);
    t10_main();

protected:
    // The shows of this spin that a build without play leaves out.
    void BuildShowSteps(std::vector<std::string>& left_out) override;
    void ShowsFrameUpdate() override;
    void OnSpinStart() override;
    void SpinFace(int i, int& kind, int& frame) override;
    void OnReelLanding(int i) override;
    int AllStopNext() override;
    bool WildEventStep() override;
    void OnFreeSpinLook(bool start) override;

private:
    t10_event1& event() const;
    t10_yego& preview() const;
};
