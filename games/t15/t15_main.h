#pragma once
// t15's main class: the second-series frame in the t14 group's form; test
// mode asks for its screen, every free spin and every spin with an
// event goes through the event state, the free spins play on the strip
// whose balls are wilds (switched under the white cover of the change), a
// mystery face leaves the label alone and spins as a wild on reel 0 in free
// spins, and landed balls play their wild-win clip in free spins or when
// reel 0 shows only balls. The ball values are the show's pay in the spin
// record.
#include "games/t15/t15_def.h"

class t15_event1;

class t15_main : public games::GameMain {
public:
    ENGINE_CLASS(t15_main);
    t15_main();

protected:
    // The shows of this spin that a build without play leaves out.
    void BuildShowSteps(std::vector<std::string>& left_out) override;
    void SpinFace(int i, int& kind, int& frame) override;
    void OnReelLanding(int i) override;
    void OnEventStopped() override;
    bool WildEventStep() override;

private:
    t15_event1* event() const;
};
