#pragma once
// t24's main class: the later second-series frame with t24's reel starts
// (from -140, reels stopping in pairs, 0 and 4, then 1 and 3, then 2; in
// free spins reels 1 and 3 run upward), reel 2 held 240 frames longer when
// both outer middle cells show a bonus symbol, the three-stop and show
// highlights as the reels land, fast stop never stopping reel 2 while the
// fighter show is due, and the reels stood waiting in state 14 while the
// preview and its show run.
#include "games/t24/t24_def.h"

class t24_yego;
class t24_event1;

class t24_main : public games::GameMain {
public:
    ENGINE_CLASS(t24_main);
    t24_main();

    // The stop delay of each reel beyond the first group's (0 and 4 stop
    // first, then 1 and 3, then 2), and the first group's in normal play.
    static constexpr int kStopGroup[games::REEL_COUNT] = {0, 50, 100, 50, 0};
    static constexpr int kStopBase = 60;
    // Reel 2 waits this much longer with a bonus symbol in both outer middle cells.
    static constexpr int kBonusHold = 240;

protected:
    REEL_STR ReelStart(int i, REEL_STR r) override;
    void SpinStartCheck2FreeSymbol() override;
    bool FastStopReel(int i, bool cascade) const override;
    void OnReelLanding(int i) override;
    void LandingAnticipation(int i) override;
    void OnReelStopped(int i) override;
    bool WildEventStep() override;

private:
    t24_yego& preview() const;
    t24_event1& event() const;
    int middle_slot(int i) const;
};
