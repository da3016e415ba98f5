#pragma once
// t14's outcome builder: the second-series search of the later modules with
// t14's rules. A paid spin may carry the respin event (reel 4 forced onto
// its mystery symbol, the spin pays part of its target and carries the rest
// to the next spin); a respin takes the carried amount as its target, and
// the fifth respin or later with a large carry becomes an award. In free
// spins a mystery symbol on reel 4 is wild and turns one ordinary symbol of
// the window wild wherever it stands.
#include "games/t14/t14_def.h"

class t14_cbox : public games::GameBuilder {
public:
    ENGINE_CLASS(t14_cbox);
    t14_cbox();

    // The stops of reel 4 that show its mystery symbol in the window.
    static constexpr int kForcedStops[15] = {3, 4, 5, 31, 32, 33, 47, 48, 49, 51, 52, 53, 78, 79, 80};
    static constexpr int kPicks = 20;

    // The free-spin change is the spin's event kind 2 (without event1sw);
    // a respin's place in its sequence and what it carries on.
    void NoteRecord() override;

protected:
    void Cbox_Getjumsu() override;
    void Cbox_BonusAndJumsuSet() override;
    void CboxEventSet() override;
    void Cbox_TryStops() override;
    // The free-spin change: one ordinary symbol drawn from the window turns
    // wild in every cell, when reel 4 shows the mystery symbol.
    void Cbox_FreeSpinOverlay() override;
    // Outside free spins a mystery symbol on reel 4 needs the respin event;
    // in free spins it scores as wild.
    void Cbox_MysteryChange() override;
    bool Cbox_Accept(int target, int linewin) override;

private:
    bool respin_event() const;
    // The row of reel 4's first mystery symbol from the top, or -1.
    int reel4_mystery() const;
};
