#pragma once
// The outcome search with the second series' policy and acceptance rule.
//
// A normal spin must pay the server's amount exactly; from try 8000 of a
// cycle a window paying 70 % to 100 % of it is taken, from try 9000 any line
// win from 1 up to it (the planned event dropped), the rest as extra win; after
// 10000 misses a positive amount becomes a free-spin award of 3 bonus symbols.
// An award spin pays at most the bet out of the bank; in free spins the
// big-point spin pays more than half of the bank (the rest goes back), the
// last spin what is left, switched spins small parts, the others nothing.
#include "games/common/outcome_search.h"

namespace games {

class SecondSeriesCbox : public OutcomeSearch {
public:
    explicit SecondSeriesCbox(const ReelTables& tables, const SearchPolicy& params = second_series_policy())
        : OutcomeSearch(tables, params) {}
};

}  // namespace games
