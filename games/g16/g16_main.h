#pragma once
// Game g16 "BORVIN TELKA": the first-series frame of the later games with
// g16's values. Kind 1 closes the door over reel 0 as the spin starts; kind
// 2 lights reel 0 as it lands; the event's show runs in state 14. The
// anticipation reads the drawn layout on an event spin.
#include "games/common/module_frame.h"

class g16_event1;

class g16_main : public games::GameMain {
public:
    ENGINE_CLASS(g16_main);
    g16_main();

protected:
    int AnticipationFace(int i, int r) const override;
    void OnSpinStart() override;
    void OnReelLanding(int i) override;
    void OnEventStopped() override;
    bool WildEventStep() override;

private:
    g16_event1& event() const;
};
