#pragma once
// t22's outcome builder: the later second-series search with sized awards
// and retriggers, t22's event choice (the big wild event, or from 200 the
// wheel, which takes the whole amount and leaves a window without line win),
// one to five whole wild reels on every try of a big wild event, and one to
// twelve fairy wilds on every free-spin try. A drawn window with three or
// more bonus symbols is refused with an event, and in free spins unless the
// spin retriggers. The big wild event is dropped at try 9000; the wheel
// never is.
#include "games/t22/t22_def.h"

class t22_cbox : public games::GameBuilder {
public:
    ENGINE_CLASS(t22_cbox);
    t22_cbox();

    // The most fairy cells a free spin turns wild, and wild reels a big wild
    // event shows.
    static constexpr int kMaxFairyCells = 12;
    static constexpr int kMaxWildReels = games::REEL_COUNT;

protected:
    void CboxEventSet() override;
    void Cbox_EventRewrite() override;
    bool event_never_dropped() const override { return cbox.event1kind == T22EVENT::WHEEL; }
    games::TryReach try_reach() const override;
};
