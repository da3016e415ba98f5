#pragma once
// The outcome builder of the second-series game modules: the outcome search
// with the second series' policy and acceptance rule.
//
// A normal spin must pay the server's amount exactly; from try 8000 of a
// cycle a window paying 70 % to 100 % of it is taken, from try 9000 any line
// win from 1 up to it (the planned event dropped), the rest as extra win; after
// 10000 misses a positive amount becomes a free-spin award of 3 bonus symbols.
// An award spin pays at most the bet out of the bank; in free spins the
// big-point spin pays more than half of the bank (the rest goes back), the
// last spin what is left, switched spins small parts, the others nothing.
//
// A module's builder (`t01_cbox`, ...) derives from this class and fills the
// hooks: the event bands (CboxEventSet), the free-spin overlay
// (Cbox_FreeSpinOverlay, with the policy's free_spin_overlay), the event
// rewrite (Cbox_EventRewrite) and the preview choice (Cbox_YegoSet).
#include "games/common/outcome_search.h"

namespace games {

class SecondSeriesCbox : public OutcomeSearch {
public:
    explicit SecondSeriesCbox(const ReelTables& tables, const SearchPolicy& params = second_series_policy())
        : OutcomeSearch(tables, params) {}

protected:
    // The cases of the acceptance rule, the first that applies deciding: A the
    // award spin; B normal play (B1 with the extra win allowed, B2 otherwise);
    // C a free spin with an event (C1 from the bank, C2 without one); D the
    // last or big-point free spin without an event; E any other free spin.
    bool Cbox_Accept(int target, int linewin) override;

    bool accept_normal_play(int target, int linewin);
    bool accept_free_spin_event(int target, int linewin);
    bool accept_free_spin(int target, int linewin);
};

}  // namespace games
