#pragma once
// The outcome builder of the first-series game modules: the outcome search
// with the first series' acceptance rule.
//
// A module's builder (`g01_cbox`, ...) derives from this class and overrides
// only its hooks. The policy chooses the form: first_series_policy() for the
// first modules (the default), first_series_later_policy() for the later ones.
#include <array>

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

    // Whether the spin's event is judged by the event rows of the acceptance
    // rule (by default any event; a module whose events keep the plain rows
    // names those that do not).
    virtual bool event_rows_apply() const { return cbox.event1sw; }

    // The banded event draw: the spin's amount (in free spins the larger of
    // the target and the bank) from bands[0] on always has an event, from
    // bands[1] to bands[4] one in ten by eventdim1 to eventdim4. None without
    // a target, unless a switched free spin pays from the bank.
    bool draw_banded_event(const std::array<int, 5>& bands);
};

}  // namespace games
