#pragma once
// t14's main class: the second-series frame in t14's form with its respin
// sequence (after the respin show the ready state starts the next spin
// itself, its reels running up) and the free-spin change show before the
// result; reel 4 flashes its landed mystery symbol, which spins with its
// free-spin frame in free spins.
#include "games/t14/t14_def.h"

class t14_main : public games::GameMain {
public:
    ENGINE_CLASS(t14_main);
    t14_main();

protected:
    // The shows of this spin that a build without play leaves out.
    void BuildShowSteps(std::vector<std::string>& left_out) override;
    REEL_STR ReelStart(int i, REEL_STR r) override;
    void OnSpinStart() override;
    void SpinFace(int i, int& kind, int& frame) override;
    void OnReelLanding(int i) override;
    int AllStopNext() override;
    bool WildEventStep() override;
    int EventEndState() const override { return event_end_; }
    int ResultEndState() override;

private:
    int event_end_ = GSEQ::REEL_STOP;
};
