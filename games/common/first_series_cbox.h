#pragma once
// The outcome search with the first series' acceptance rule: a search on
// first_series_policy() (or a later first-series policy) by default.
#include "games/common/outcome_search.h"

namespace games {

class FirstSeriesCbox : public OutcomeSearch {
public:
    explicit FirstSeriesCbox(const ReelTables& tables, const SearchPolicy& params = first_series_policy())
        : OutcomeSearch(tables, params) {}
};

}  // namespace games
