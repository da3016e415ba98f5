#pragma once
// Game g08 "MIRVENT OSKAL": the first-series frame with g08's values. Only
// reel 4 can show the bonus symbol, so only reel 4 is held back and marked
// (and, one spin in five, held back without one). A landing reel flashes
// the wild box that caught a wild; once all reels stand, the wheel
// features start the wheel preview and the wild boxes grow their wild
// reels, both in the event state.
#include "games/common/module_frame.h"

class g08_cbox;
class g08_event1;
class g08_yego;
class g08_bgact;

class g08_main : public games::GameMain {
public:
    ENGINE_CLASS(g08_main);
    g08_main();

    void SpinStartCheck2FreeSymbol() override;

protected:
    // The shows of this spin that a build without play leaves out.
    void BuildShowSteps(std::vector<std::string>& left_out) override;
    void OnReelLanding(int i) override;
    void OnEventStopped() override;
    bool WildEventStep() override;
    void ShowsFrameUpdate() override;
    void OnFreeSpinChange(bool start) override;

private:
    g08_cbox& builder() const;
    g08_event1& event() const;
    g08_yego& preview() const;
    g08_bgact& background() const;
};
