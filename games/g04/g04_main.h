#pragma once
// Game g04 "CUBRIL HASKOV": the first-series frame with g04's values. Its
// First3 event plays after the reels have stopped (state 14) and looks at
// the landed window for the anticipation; the train events play inside the
// preview while the reels spin.
#include "games/common/module_frame.h"

class g04_main : public games::GameMain {
public:
    ENGINE_CLASS(g04_main);
    g04_main();

protected:
    void OnEventStopped() override;
    bool WildEventStep() override;
    int AnticipationFace(int i, int r) const override;
    int LandingMarkFace(int i, int r) const override;
    bool QuietLanding(int i) const override;

private:
    bool first3() const;
};
