#pragma once
// Game g18 "MELKIN RASP": the g13 form of the first series' last group with
// the reel-stop sound on every landing. An event spin of kind 1 or 2 runs
// its reels upwards onto the composed window while the preview opens the
// event, and its bakers or cylinders meet each reel as it lands; the
// event's show plays in the event state after the stop. In free spins a
// bonus symbol spins as the wild, the bakers' items are handed out at each
// spin's start and shown in the event state, and the last free spin ends
// through the bakers' select.
#include "games/common/module_frame.h"

class g18_event1;

class g18_main : public games::GameMain {
public:
    ENGINE_CLASS(g18_main);
    g18_main();

protected:
    REEL_STR ReelStart(int i, REEL_STR r) override;
    int LandingMarkFace(int i, int r) const override;
    int AnticipationFace(int i, int r) const override;
    void OnSpinStart() override;
    void SpinFace(int i, int& kind, int& frame) override;
    void OnReelLanding(int i) override;
    void OnEventStopped() override;

private:
    // An event of kind 1 or 2: the reels run up and the window is read as
    // the event left it.
    bool base_event() const;
    g18_event1& event() const;
};
