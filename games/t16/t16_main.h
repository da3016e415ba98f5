#pragma once
// t16's main class: the second-series frame in the t14 group's form and the
// hooks of the hold-and-respin event. While the event runs, reel 0's
// landing holds the other reels and starts the show, which stops them one
// by one and restarts those it does not hold (running upwards, back to the
// event state); the stop button then stops only reel 0, and the extra win
// is prepared once the show has set the respin's split.
#include "games/t16/t16_def.h"

class t16_event1;

class t16_main : public games::GameMain {
public:
    ENGINE_CLASS(t16_main);
    t16_main();

    // The hold-and-respin event runs on this spin.
    bool event_running() const;

protected:
    void OnReelStart(int i) override;
    bool FastStopReel(int i, bool cascade) const override;
    void OnReelLanding(int i) override;
    void OnReelStopped(int i) override;
    bool WildEventStep() override;
    // The respin of an event spin and its pay, as the show makes them.
    void BuildShowSteps(std::vector<std::string>& left_out) override;

private:
    t16_event1* event() const;
};
