#pragma once
// Game g07 on the first-series frame. After the stop every 12 and 13 on
// screen turns into the spin's change symbol (state 17); with an event the
// road is 3 -> 14 -> 17 -> 4, with mystery symbols only 3 -> 17 -> 4. A
// reel a car box struck spins on and lands showing 12s; a 13 landing on
// reel 0 is marked with its clip and sound.
#include "games/common/module_frame.h"

class g07_event1;

class g07_main : public games::GameMain {
public:
    ENGINE_CLASS(g07_main);
    g07_main();

    // One frame of state 17: the mystery symbols on screen play their
    // change clip (frame 10), take the change symbol (frame 40) and the
    // state ends on frame 60. True on that frame.
    bool ReelSymbolChangeEvent() override;

protected:
    void SpinFace(int i, int& kind, int& frame) override;
    void OnReelLanding(int i) override;
    bool QuietLanding(int i) const override;
    int AnticipationFace(int i, int r) const override;
    bool WildEventStep() override;
    int EventEndState() const override { return GSEQ::REEL_CHANGE_EVENT; }
    int AllStopNext() override;
    bool ExtraState(int state) override;

private:
    g07_event1* event() const;
    // Visits every slot standing on a window row and showing 12 or 13.
    template <class F>
    bool each_mystery_slot(F&& f);
};
