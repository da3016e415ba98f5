#pragma once
// Game g17 "DOVRA FANDO": the first-series frame of the later games with
// g17's values. In free spins the bonus face spins as the mystery symbol on
// reels 1-4 and as the wild on reel 0; the door over reel 0 opens after the
// event's show (or, in a free spin without one, once the reels stand); the
// mystery change of state 17 waits for the reveal flight when the mystery
// symbols take reel 0's symbol; the last free spin ends through the big-safe
// select.
#include "games/common/module_frame.h"

class g17_event1;
class g17_yego;

class g17_main : public games::GameMain {
public:
    ENGINE_CLASS(g17_main);
    g17_main();

protected:
    int AnticipationFace(int i, int r) const override;
    void SpinFace(int i, int& kind, int& frame) override;
    int AllStopNext() override;
    void OnEventStopped() override;
    bool WildEventStep() override;
    int EventEndState() const override;
    void OnMysteryCell(int i, int row) override;
    bool ExtraState(int state) override;
    void ShowsFrameUpdate() override;

private:
    g17_event1& event() const;
    g17_yego& door() const;
    bool in_free() const;
};
