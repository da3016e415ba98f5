#pragma once
// Game g11 "PELMIR ANTHOVE": the later first-series frame with g11's values.
// Its event show plays in the event state once all reels stand; the meteor
// preview ends every spin; the anticipation of a push from above reads the
// window as it lands; the big meteor redraws the cells it struck as wilds.
#include "games/common/module_frame.h"

class g11_main : public games::GameMain {
public:
    ENGINE_CLASS(g11_main);
    g11_main();

    // The cells the big meteor struck show the wild's last frame and play
    // the win clip; every visible face gets its caption.
    void ChangeEventSymbol() override;

protected:
    void OnSpinStart() override;
    void OnEventStopped() override;
    bool WildEventStep() override;
    void ShowsFrameUpdate() override;
    int AnticipationFace(int i, int r) const override;
};
