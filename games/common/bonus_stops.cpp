#include "games/common/bonus_stops.h"

#include <bit>
#include <cmath>

#include "engine/random.h"
#include "games/common/line_scorer.h"

namespace games {
namespace {

__extension__ typedef unsigned __int128 uint128;

// A number from 0 to n - 1 (n > 0), all alike (a bias below n / 2^64).
uint64_t below(uint64_t n) { return static_cast<uint64_t>((uint128{engine::Random::next_u64()} * n) >> 64); }

}  // namespace

void BonusStops::rebuild(const LineScorer& scorer) {
    static_assert(STRIP_LENGTH <= 256, "stops are held in bytes");
    int count_of[REEL_COUNT][STRIP_LENGTH];
    for (int i = 0; i < REEL_COUNT; ++i) {
        int stops_of[MAX_ROWS + 1] = {};
        for (int s = 0; s < STRIP_LENGTH; ++s) {
            const int c = scorer.stop_bonus(i, s);
            count_of[i][s] = c < 0 ? 0 : (c > MAX_ROWS ? MAX_ROWS : c);
            ++stops_of[count_of[i][s]];
        }
        first_[i][0] = 0;
        for (int c = 0; c <= MAX_ROWS; ++c) first_[i][c + 1] = first_[i][c] + stops_of[c];
        int next[MAX_ROWS + 1];
        for (int c = 0; c <= MAX_ROWS; ++c) next[c] = first_[i][c];
        for (int s = 0; s < STRIP_LENGTH; ++s) stops_by_count_[i][next[count_of[i][s]]++] = static_cast<uint8_t>(s);
    }
    for (auto& row : ways_)
        for (auto& w : row) w = 0;
    ways_[REEL_COUNT][0] = 1;
    for (int i = REEL_COUNT - 1; i >= 0; --i)
        for (int n = 0; n <= MOST_COUNT; ++n)
            for (int c = 0; c <= MAX_ROWS && c <= n; ++c)
                ways_[i][n] += uint64_t(first_[i][c + 1] - first_[i][c]) * ways_[i + 1][n - c];
    for (int i = 0; i < REEL_COUNT; ++i)
        for (int n = 0; n <= MOST_COUNT; ++n) {
            uint64_t below_next = 0;
            for (int c = 0; c <= MAX_ROWS; ++c) {
                below_next += uint64_t(first_[i][c + 1] - first_[i][c]) * (c <= n ? ways_[i + 1][n - c] : 0);
                bound_[i][n][c] = c < n && c < MAX_ROWS ? below_next : UINT64_MAX;
            }
        }
    most_ = 0;
    shown_ = 0;
    for (int n = 0; n <= MOST_COUNT; ++n)
        if (ways_[0][n] > 0) {
            most_ = n;
            shown_ |= 1u << n;
        }
}

uint64_t BonusStops::tuples(uint32_t counts) const {
    uint64_t n = 0;
    for (uint32_t m = counts & shown_; m != 0; m &= m - 1) n += ways_[0][std::countr_zero(m)];
    return n;
}

void BonusStops::draw(uint32_t counts, int (&stops)[REEL_COUNT]) const {
    // The count first, by its tuples; then reel by reel the reel's count by
    // the tuples of the reels after it that complete it, and a stop of that
    // count, all alike. (Counts no tuple shows take no share of the pick.)
    uint64_t pick = below(tuples(counts));
    int left = 0;
    for (uint32_t m = counts & shown_; m != 0; m &= m - 1) {
        const int c = std::countr_zero(m);
        if (pick < ways_[0][c]) {
            left = c;
            break;
        }
        pick -= ways_[0][c];
    }
    for (int i = 0; i < REEL_COUNT; ++i) {
        const uint64_t r = below(ways_[i][left]);
        const uint64_t* bound = bound_[i][left];
        int c = 0;
        while (r >= bound[c]) ++c;
        const int n = first_[i][c + 1] - first_[i][c];
        stops[i] = stops_by_count_[i][first_[i][c] + static_cast<int>(below(uint64_t(n)))];
        left -= c;
    }
}

int64_t BonusStops::refused_before(double p) {
    if (!(p < 1.0)) return 0;
    // u in (0, 1]: the run is at least k long with chance (1 - p)^k.
    const double u = static_cast<double>((engine::Random::next_u64() >> 11) + 1) * 0x1.0p-53;
    // (A search asks with one chance for a stretch of tries: its log is kept.)
    static thread_local double last_p = 0.0, log_q = 0.0;
    if (p != last_p) {
        last_p = p;
        log_q = std::log1p(-p);
    }
    const double k = std::floor(std::log(u) / log_q);
    return k >= 9.0e18 ? INT64_MAX : static_cast<int64_t>(k);
}

}  // namespace games
