#pragma once
// t13's outcome builder: the second-series search of the later modules with
// t13's rules. Every try fills the window: reel 0 may be steered onto three
// mystery symbols, the magic hand then fills every other reel that shows
// one, and every mystery symbol is revealed as one symbol drawn from 0-10.
// The hat event (outside free spins, by the target's band) pays the target
// by its show; an award is presented by the event too. In free spins the
// bank pays out on the last and the big-point spin, every other spin may
// pay a part of it; there is no retrigger and no give-up.
#include "games/t13/t13_def.h"

class t13_cbox : public games::GameBuilder {
public:
    ENGINE_CLASS(t13_cbox);
    t13_cbox();

    // The hat event's chance by its band: seven, six, five and four in ten.
    static constexpr games::EventBands kBands = {
        {true, true, false, true, true, false, true, false, true, true},
        {false, true, true, true, true, false, false, true, false, true},
        {true, false, true, true, true, false, false, true, false, false},
        {true, false, true, false, false, false, true, true, false, false},
    };
    // The stops at which reel 0 shows three mystery symbols, as the steering
    // draws them.
    static constexpr int kSteeredStops[2] = {1, 21};

    // The magic hand is the spin's second event (kind 1).
    void NoteRecord() override;

protected:
    void CboxEventSet() override;
    bool try_uses_window() override { return true; }
    void Cbox_TryStops() override;
    // The magic hand: with reel 0 all mystery, every other reel showing a
    // mystery symbol becomes three of them (its first one from the top marked
    // in the overlay); a try where no reel fills is refused.
    void Cbox_TryEvent() override;
    // The reveal of every mystery symbol as one drawn symbol.
    void Cbox_MysteryChange() override;
    // The hat event's amount is paid beside the lines when the search settles.
    void Cbox_EnterFallback() override;
};
