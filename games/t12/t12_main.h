#pragma once
// t12's main class: the second-series frame with t12's values. A spin with
// an event holds the reels while its show runs (the preview); a whale reel
// raises its wild column as it lands; the event state lasts one frame and
// draws the event's wilds into the window (kind 3 as one tall wild a reel).
// Every free spin carries an event; the reel frame stands aside for the card
// box through the free spins.
#include "games/t12/t12_def.h"

class t12_event1;
class t12_yego;

class t12_main : public games::GameMain {
public:
    ENGINE_CLASS(t12_main);
    t12_main();

protected:
    void ShowsFrameUpdate() override;
    void OnSpinStart() override;
    void OnReelLanding(int i) override;
    void OnFreeSpinLook(bool start) override;

private:
    t12_event1& event() const;
    t12_yego& preview() const;
};
