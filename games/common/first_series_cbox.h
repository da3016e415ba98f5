#pragma once
// The outcome builder of the first-series game modules: the outcome search
// with the first series' acceptance rule.
//
// A module's builder (`g01_cbox`, ...) derives from this class and overrides
// only its hooks. The policy chooses the form: first_series_policy() for the
// first modules (the default), first_series_later_policy() for the later ones.
#include "games/common/outcome_search.h"

namespace games {

class FirstSeriesCbox : public OutcomeSearch {
public:
    explicit FirstSeriesCbox(const ReelTables& tables, const SearchPolicy& params = first_series_policy())
        : OutcomeSearch(tables, params) {}

protected:
    bool Cbox_Accept(int target, int linewin) override;

    // The rows of the acceptance rule, for a module that composes its own:
    // the base game (with and without event); a free spin with an event; a
    // free spin without one (switched, last and big-point spins).
    bool accept_base_game(int target, int linewin);
    bool accept_free_spin_event(int target, int linewin);
    bool accept_free_spin(int target, int linewin);
};

}  // namespace games
