#pragma once
// t22's main class: the later second-series frame with 7, 10 and 15 free
// spins, the reel-stop sound on every landing, and the anticipation on the
// window as drawn (a bonus symbol a wild later covers still counts). An
// event spin and every free spin pass through state 14: the big wild show
// and then the reel-high wild faces, the wheel show, which pays the spin's
// win itself, or the fairy show and then its wild cells. The show objects
// move aside with the reel frame in free spins.
#include "games/t22/t22_def.h"

class t22_event1;

class t22_main : public games::GameMain {
public:
    ENGINE_CLASS(t22_main);
    t22_main();

protected:
    // The shows of this spin that a build without play leaves out.
    void BuildShowSteps(std::vector<std::string>& left_out) override;
    void OnEventStopped() override;
    bool WildEventStep() override;
    int EventWildFrame(int kind, int row) const override;
    void OnFreeSpinLook(bool start) override;

private:
    t22_event1& event() const;
};
