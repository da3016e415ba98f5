#pragma once
// Game g09 "LUTHRA BEMS": the later first-series frame with g09's values.
// Event kind 1 runs the reels up; the gems come over each reel as it lands
// and, once all reels stand, the event's show turns the picked cells wild.
// Every free spin starts with the gem boxes and plays kind 3. The
// anticipation and the landing marks read the strips' window when an event
// runs (its wilds cover the bonus symbols only afterwards).
#include "games/common/module_frame.h"

class g09_cbox;
class g09_event1;

class g09_main : public games::GameMain {
public:
    ENGINE_CLASS(g09_main);
    g09_main();

protected:
    void ShowsFrameUpdate() override;
    REEL_STR ReelStart(int i, REEL_STR r) override;
    int LandingMarkFace(int i, int r) const override;
    int AnticipationFace(int i, int r) const override;
    void OnSpinStart() override;
    void OnReelLanding(int i) override;
    void OnEventStopped() override;
    bool WildEventStep() override;
    void OnFreeSpinLook(bool start) override;

private:
    g09_event1& event() const;
    // The window the anticipation and the marks read.
    int drawn_face(int i, int r) const;
};
