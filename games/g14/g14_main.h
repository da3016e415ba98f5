#pragma once
// Game g14 "PROBEK ULVAN": the first-series frame of the later games with
// g14's values. A preview spin runs every reel upwards onto the composed
// window; reel 0's landing decides the potion. With an event the cauldron
// show runs in state 14; whenever the window holds mystery symbols, state
// 17 changes them into the builder's revealed symbol.
#include "games/common/module_frame.h"

class g14_cbox;
class g14_event1;
class g14_yego;
class g14_bgact;

class g14_main : public games::GameMain {
public:
    ENGINE_CLASS(g14_main);
    g14_main();

protected:
    bool OwnStateStep(int state) override;
    void ShowsFrameUpdate() override;
    int AnticipationFace(int i, int r) const override;
    void OnSpinStart() override;
    void OnReelLanding(int i) override;
    int AllStopNext() override;
    void OnEventStopped() override;
    bool WildEventStep() override;
    int EventEndState() const override;
    void OnMysteryCell(int i, int row) override;
    bool ExtraState(int state) override;

private:
    g14_event1& event() const;
    g14_yego& preview() const;
    g14_bgact& background() const;
};
