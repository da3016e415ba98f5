#pragma once
// t11's main class: the second-series frame with t11's values. The reels
// keep their colour while they spin. A reel fill spin holds the reels while
// its show runs as the preview; a reel its beam has hit turns bright and
// takes only the fill symbol from then on, so it lands wholly covered. A
// wild block spin and every free spin enter the event state after the stop
// (the block's blast, the growth of the wilds). In free spins a wild
// entering a spinning reel shows sprite frame 1; the robots stand by
// through the free spins.
#include "games/t11/t11_def.h"

class t11_event1;

class t11_main : public games::GameMain {
public:
    ENGINE_CLASS(t11_main);
    t11_main();

    // Brings reel i's rewritten cells onto the screen: a wild block's or
    // growth's cells take the composed face and play the wild's win clip.
    void ChangeEventSymbol(int i);
    using games::GameMain::ChangeEventSymbol;

protected:
    void ShowsFrameUpdate() override;
    int LandingMarkFace(int i, int r) const override;
    int AnticipationFace(int i, int r) const override;
    void SpinFace(int i, int& kind, int& frame) override;
    int AllStopNext() override;
    void OnEventStopped() override;
    bool WildEventStep() override;
    void OnFreeSpinChange(bool start) override;
    void OnFreeSpinLook(bool start) override;

private:
    t11_event1& event() const;
    // The reel fill's beam has hit reel i.
    bool filled(int i) const;
    bool wild_block() const;
};
