#pragma once
// t23's main class: the later second-series frame with reels from -150 by
// 15 a frame at truncated speeds, the anticipation on reels 0-3 delaying
// every later reel, wild reels landing silently and the extra-win coins
// prepared as the extra win starts. In free spins the bonus faces spin past
// as wilds and the stop paints the big wilds; a respin spin plays its show in
// state 14, which spins the reels that are not held upwards onto the outcome.
#include "games/t23/t23_def.h"

class t23_cbox;
class t23_event1;

class t23_main : public games::GameMain {
public:
    ENGINE_CLASS(t23_main);
    t23_main();

protected:
    void OnSpinStart() override;
    void SpinFace(int i, int& kind, int& frame) override;
    void OnEventStopped() override;
    bool WildEventStep() override;
    void OnFreeSpinLook(bool start) override;
    // A respin spin's record as play writes it: the outcome's stops and the
    // window the respin lands on.
    void BuildShowSteps(std::vector<std::string>& left_out) override;

private:
    // The record gives the outcome's stops (the reels land on the teaser).
    void NoteOutcomeStops();
    t23_event1& event() const;
    t23_cbox& builder() const;
};
