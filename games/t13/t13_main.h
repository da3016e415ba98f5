#pragma once
// t13's main class: the second-series frame in t13's form. After the reels
// stop, the magic hand (state 14) and the reveal of the mystery symbols
// (state 17) run before the result; after the result the hat event plays
// (state 14 again), whose award starts the free spins with the count it
// showed and whose win runs the result a second time. The free-spin result
// board comes 120 frames into the end of the free spins.
#include "games/t13/t13_def.h"

class t13_main : public games::GameMain {
public:
    ENGINE_CLASS(t13_main);
    t13_main();

protected:
    // The shows of this spin that a build without play leaves out.
    void BuildShowSteps(std::vector<std::string>& left_out) override;
    // The reveal of the mystery symbols (state 17): the cells' effect, then
    // the faces changed; true on its last frame (90, in free spins 120).
    bool ReelSymbolChangeEvent() override;
    void OnMysteryCell(int i, int row) override;
    void OnReelLanding(int i) override;
    int AllStopNext() override;
    bool WildEventStep() override;
    int EventEndState() const override { return event_end_; }
    // A spin with a hat event is recorded as the event ends.
    bool SpinRecordWaits() const override { return cbox().cbox.event1sw; }
    int ResultEndState() override;

private:
    // The event record cleared before each of the two shows.
    void ClearEvent();
    int event_end_ = GSEQ::REEL_STOP;
};
