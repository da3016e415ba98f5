#pragma once
// t18's outcome builder: the later group's second-series search with t18's
// event bands and its overlay, laid afresh on every try over the middle
// reels: the stone drop's 4-12 random cells (1-12 on every free spin), the
// rolling stone's reel-by-reel cells (a try without a wild on reel 1 is
// refused) or the punch's 12 cells. A base-game event is dropped from try
// 9000; a free spin keeps its stone drop. A try whose drawn faces show three
// bonus symbols is refused while an overlay stands, whatever it covers.
#include "games/t18/t18_def.h"

class t18_event1;

class t18_cbox : public games::GameBuilder {
public:
    ENGINE_CLASS(t18_cbox);
    t18_cbox();

protected:
    bool try_uses_window() override { return true; }
    void Cbox_TryEvent() override;
    void Cbox_YegoSet() override;
    games::TryReach try_reach() const override;

private:
    void rolling_stone();
    t18_event1* shows() const;
};
