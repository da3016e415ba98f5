#pragma once
// The stops of the tries a bonus count decides, drawn among those that show
// one the gate takes.
//
// A try can carry an award only when its window shows a bonus count the
// award takes (most awards take one count of three to five), and some
// features only where the window shows a bonus symbol; nearly every stop
// tuple shows another count and its try is refused for that alone. Over
// uniform stops those refusals come as a run whose length is geometric in
// the chance p that a tuple shows a count taken, and the try that ends the
// run has its stops uniform among the tuples that do. So a search can draw
// the run's length from one random number and the next try's stops among the
// tuples of a taken count: the tries it makes, and the chances of every
// layout it keeps, are those of drawing every try's stops in turn.
#include <cstdint>

#include "games/common/reel_tables.h"

namespace games {

class LineScorer;

class BonusStops {
public:
    // Bonus counts 0 to MOST_COUNT, as bits of a mask.
    static constexpr int MOST_COUNT = REEL_COUNT * MAX_ROWS;
    // Every stop tuple of the five strips.
    static constexpr uint64_t ALL_TUPLES = uint64_t{STRIP_LENGTH} * STRIP_LENGTH * STRIP_LENGTH * STRIP_LENGTH *
                                           STRIP_LENGTH;

    // Takes each stop's bonus count from the scorer's prepared columns.
    void rebuild(const LineScorer& scorer);

    // The largest bonus count any tuple shows.
    int most() const { return most_; }
    // Stop tuples whose bonus count is one of `counts` (bit n: n symbols).
    uint64_t tuples(uint32_t counts) const;
    // Stops drawn uniformly among the tuples whose count is one of `counts`
    // (which must hold some).
    void draw(uint32_t counts, int (&stops)[REEL_COUNT]) const;
    // Tries refused before the first one taken, each taken with chance p
    // (0 < p <= 1): a geometric draw from one random number (at most
    // INT64_MAX).
    static int64_t refused_before(double p);

private:
    // ways_[i][n]: the tuples of reels i to the last showing n bonus symbols
    // (ways_[REEL_COUNT][0] = 1).
    uint64_t ways_[REEL_COUNT + 1][MOST_COUNT + 1] = {};
    // Reel i's count in a draw that leaves n for reels i to the last, from a
    // number r below ways_[i][n]: the first c with r < bound_[i][n][c].
    // bound_[i][n][c] is the tuples of reel counts 0 to c that complete n,
    // and "always" (UINT64_MAX) from the largest count the reel can give
    // (n or MAX_ROWS) on, so that the scan needs no other end.
    uint64_t bound_[REEL_COUNT][MOST_COUNT + 1][MAX_ROWS + 1] = {};
    // The counts some tuple shows, as bits.
    uint32_t shown_ = 0;
    // Each reel's stops grouped by their count: stops_by_count_[i] holds
    // those of count c from first_[i][c] to first_[i][c + 1].
    uint8_t stops_by_count_[REEL_COUNT][STRIP_LENGTH] = {};
    int first_[REEL_COUNT][MAX_ROWS + 2] = {};
    int most_ = 0;
};

}  // namespace games
