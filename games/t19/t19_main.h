#pragma once
// t19's main class: the later second-series frame with 7, 10 and 15 free
// spins, the anticipation on reels 0-3 and landing marks while three bonus
// symbols can be reached, read on the strip faces in free spins (a wild laid
// over a bonus symbol still counts). An event spin plays its ship battle or
// island pick in state 14, which pays the win itself; every free spin goes
// through state 14 for the chest that shoots its wild cells onto the reels.
#include "games/t19/t19_def.h"

class t19_event1;
class t19_yego;

class t19_main : public games::GameMain {
public:
    ENGINE_CLASS(t19_main);
    t19_main();

protected:
    // The shows of this spin that a build without play leaves out.
    void BuildShowSteps(std::vector<std::string>& left_out) override;
    int LandingMarkFace(int i, int r) const override;
    int AnticipationFace(int i, int r) const override;
    void OnEventStopped() override;
    bool WildEventStep() override;
    void OnFreeSpinLook(bool start) override;

private:
    t19_event1& event() const;
    t19_yego& preview() const;
};
