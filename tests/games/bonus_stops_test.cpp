// Tries whose stops show a bonus count the gate refuses are left out (an
// award's, and g08's wheel features', which need a bonus symbol): the stops
// of the next try that can pass are drawn among the tuples that can, and the
// run of refused tries before it from one number. The draws keep the chances
// of drawing every try's stops, and a search that leaves them out takes its
// windows as often and as late as one that makes every try (g11's awards
// too, whose every try fills the window).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/random.h"
#include "games/common/bonus_stops.h"
#include "games/common/first_series_cbox.h"
#include "games/common/line_scorer.h"
#include "games/common/second_series_cbox.h"
#include "games/g08/g08_cbox.h"
#include "games/g11/g11_cbox.h"
#include "play_state.h"
#include "session/pub_static.h"

namespace games {
namespace {

constexpr int kCounts = MAX_ROWS + 1;

// Per reel, the stops of each bonus count.
std::vector<std::vector<double>> stops_by_count(const LineScorer& s) {
    std::vector<std::vector<double>> n(REEL_COUNT, std::vector<double>(kCounts, 0.0));
    for (int i = 0; i < REEL_COUNT; ++i)
        for (int p = 0; p < STRIP_LENGTH; ++p) n[size_t(i)][size_t(s.stop_bonus(i, p))] += 1;
    return n;
}

// The tuples of the reels other than `skip` (-1: none) by their count.
std::vector<double> tuples_by_count(const std::vector<std::vector<double>>& n, int skip) {
    std::vector<double> w(BonusStops::MOST_COUNT + 1, 0.0);
    w[0] = 1;
    for (int i = 0; i < REEL_COUNT; ++i) {
        if (i == skip) continue;
        std::vector<double> next(w.size(), 0.0);
        for (size_t t = 0; t < w.size(); ++t)
            for (int c = 0; c < kCounts && t + size_t(c) < w.size(); ++c) next[t + size_t(c)] += w[t] * n[size_t(i)][size_t(c)];
        w = next;
    }
    return w;
}

TEST(BonusStops, StopsAreDrawnAmongTheTuplesOfTheCountWithTheirChances) {
    const ReelTables t = tables_5x3(STRIP_SET_A);
    const LineScorer scorer(t);
    BonusStops a;
    a.rebuild(scorer);
    const auto n = stops_by_count(scorer);
    const auto all = tuples_by_count(n, -1);
    for (int count : {0, 3, 4, 5}) {
        SCOPED_TRACE(::testing::Message() << "count " << count);
        ASSERT_EQ(double(a.tuples(1u << count)), all[size_t(count)]);
        if (all[size_t(count)] == 0) continue;
        engine::Random::seed(uint64_t(count) + 1);
        constexpr int kDraws = 40000;
        double seen[REEL_COUNT][kCounts] = {};
        for (int d = 0; d < kDraws; ++d) {
            int stops[REEL_COUNT];
            a.draw(1u << count, stops);
            int shown = 0;
            for (int i = 0; i < REEL_COUNT; ++i) {
                ASSERT_GE(stops[i], 0);
                ASSERT_LT(stops[i], STRIP_LENGTH);
                const int c = scorer.stop_bonus(i, stops[i]);
                shown += c;
                seen[i][c] += 1;
            }
            ASSERT_EQ(shown, count);
            ASSERT_EQ(scorer.score_stops(stops).bonus, count);
        }
        // Reel i shows c with the chance that the other reels complete it.
        for (int i = 0; i < REEL_COUNT; ++i) {
            const auto rest = tuples_by_count(n, i);
            for (int c = 0; c < kCounts && c <= count; ++c) {
                const double want = n[size_t(i)][size_t(c)] * rest[size_t(count - c)] / all[size_t(count)];
                EXPECT_NEAR(seen[i][c] / kDraws, want, 0.012) << "reel " << i << " showing " << c;
            }
        }
    }
    // Several counts at once: each by its tuples.
    const uint32_t three_or_four = (1u << 3) | (1u << 4);
    EXPECT_EQ(double(a.tuples(three_or_four)), all[3] + all[4]);
    engine::Random::seed(99);
    int threes = 0;
    constexpr int kMixed = 20000;
    for (int d = 0; d < kMixed; ++d) {
        int stops[REEL_COUNT];
        a.draw(three_or_four, stops);
        const int shown = scorer.score_stops(stops).bonus;
        ASSERT_TRUE(shown == 3 || shown == 4);
        threes += shown == 3;
    }
    EXPECT_NEAR(double(threes) / kMixed, all[3] / (all[3] + all[4]), 0.012);
}

TEST(BonusStops, RefusedRunsAreGeometric) {
    engine::Random::seed(5);
    for (double p : {1.0, 0.5, 0.1, 0.002}) {
        SCOPED_TRACE(::testing::Message() << "p " << p);
        constexpr int kDraws = 40000;
        double sum = 0;
        int none = 0;
        for (int d = 0; d < kDraws; ++d) {
            const int64_t k = BonusStops::refused_before(p);
            ASSERT_GE(k, 0);
            sum += double(k);
            none += k == 0;
        }
        const double mean = (1 - p) / p;
        EXPECT_NEAR(sum / kDraws, mean, 0.03 * mean + 1e-9);
        EXPECT_NEAR(double(none) / kDraws, p, 0.01);
    }
}

// Award builds of one search, with the refused tries left out or made.
struct AwardRuns {
    int awards = 0;       // builds that asked for an award
    int fell_back = 0;    // of them, builds that found no window
    double tries = 0;     // the try the kept window came on, summed over the others
    int by_count[BonusStops::MOST_COUNT + 1] = {};
};

template <class Search>
AwardRuns award_builds(const ReelTables& t, const SearchPolicy& policy, int target, bool leave_out) {
    AwardRuns r;
    SearchPolicy p = policy;
    p.skip_unreachable_tries = leave_out;
    Search b(t, p);
    for (uint64_t seed = 1; seed <= 1500; ++seed) {
        testing::reset_play_state(30);
        engine::Random::seed(seed);
        clear_spin_decisions(b.cbox);
        pub_static::stgs.iPlayWin = target;
        b.Cbox();
        // (An award that found no window in its cycles pays beside the lines.)
        const bool asked = b.cbox.freespin || (b.fell_back() && b.cycles() > 0);
        if (!asked) continue;
        ++r.awards;
        if (b.fell_back()) {
            ++r.fell_back;
            continue;
        }
        r.tries += double(b.cycles()) * p.loop_limit + b.CbStr.cnt;
        ++r.by_count[b.cbox.freesu];
        if (!leave_out) {
            EXPECT_EQ(b.broken_skips(), 0);
        }
    }
    return r;
}

template <class Search>
void expect_alike(const ReelTables& t, const SearchPolicy& policy, int target) {
    const AwardRuns all = award_builds<Search>(t, policy, target, false);
    const AwardRuns left = award_builds<Search>(t, policy, target, true);
    ASSERT_GT(all.awards, 300);
    // The award draw comes before any try: the same builds ask for one.
    EXPECT_EQ(left.awards, all.awards);
    EXPECT_NEAR(double(left.fell_back) / left.awards, double(all.fell_back) / all.awards, 0.04);
    const double mean_all = all.tries / (all.awards - all.fell_back);
    const double mean_left = left.tries / (left.awards - left.fell_back);
    EXPECT_NEAR(mean_left, mean_all, 0.2 * mean_all);
    for (int c = 0; c <= BonusStops::MOST_COUNT; ++c)
        EXPECT_NEAR(double(left.by_count[c]) / left.awards, double(all.by_count[c]) / all.awards, 0.05) << c;
}

TEST(BonusStops, AwardsAreFoundAsOftenAndAsLateAsWithEveryTryMade) {
    {
        SCOPED_TRACE("first series, an award of 3");
        expect_alike<FirstSeriesCbox>(tables_5x3(STRIP_SET_A), first_series_policy(), 2500);
    }
    {
        // (Five are seldom shown on these strips: many such awards find no
        // window in their cycles.)
        SCOPED_TRACE("second series, awards of 3 to 5 by the amount");
        SearchPolicy p = second_series_policy();
        p.sizes_award = true;
        expect_alike<SecondSeriesCbox>(tables_5x3(STRIP_SET_C, 25), p, 30000);
    }
}

// A game's own builds in test mode for one amount, with the refused tries
// left out or made.
struct GameRuns {
    int builds = 0;
    int fell_back = 0;
    double tries = 0;  // the try the kept window came on, summed
    int kept[5] = {};  // the feature kind of the kept window
    // Builds that kept an award of n bonus symbols, and their tries summed.
    int awards[BonusStops::MOST_COUNT + 1] = {};
    double award_tries[BonusStops::MOST_COUNT + 1] = {};
};

template <class B>
GameRuns game_builds(bool leave_out, int amount, uint64_t seeds) {
    GameRuns r;
    B b;
    b.params().skip_unreachable_tries = leave_out;
    b.use_test_jumsu = true;
    for (uint64_t seed = 1; seed <= seeds; ++seed) {
        testing::reset_play_state(30);
        pub_static::GAME_TEST_MODE = true;
        engine::Random::seed(seed);
        clear_spin_decisions(b.cbox);
        b.test_jumsu = amount;
        b.Cbox();
        ++r.builds;
        if (b.fell_back()) {
            ++r.fell_back;
            continue;
        }
        const double tries = double(b.cycles()) * b.params().loop_limit + b.CbStr.cnt;
        r.tries += tries;
        if (b.cbox.event1sw && b.cbox.event1kind >= 0 && b.cbox.event1kind < 5) ++r.kept[b.cbox.event1kind];
        if (b.cbox.freespin) {
            ++r.awards[b.cbox.freesu];
            r.award_tries[b.cbox.freesu] += tries;
        }
    }
    pub_static::GAME_TEST_MODE = false;
    if (!leave_out) {
        EXPECT_EQ(b.broken_skips(), 0);
    }
    return r;
}

// g08's wheel: every feature but the wild boxes needs the bonus symbol that
// only reel 4 shows, and its rewrites lay wilds over the strip's faces.
TEST(BonusStops, WheelFeaturesAreFoundAsOftenAndAsLateAsWithEveryTryMade) {
    const GameRuns all = game_builds<g08_cbox>(false, 30000, 800);
    const GameRuns left = game_builds<g08_cbox>(true, 30000, 800);
    EXPECT_NEAR(double(left.fell_back) / left.builds, double(all.fell_back) / all.builds, 0.04);
    const double mean_all = all.tries / (all.builds - all.fell_back);
    const double mean_left = left.tries / (left.builds - left.fell_back);
    EXPECT_NEAR(mean_left, mean_all, 0.2 * mean_all);
    for (int k = 0; k < 5; ++k) EXPECT_NEAR(double(left.kept[k]) / left.builds, double(all.kept[k]) / all.builds, 0.06) << k;
}

// g11 fills the window on every try, an award's too, and its meteor and
// pushes lay wilds only. (Awards of five come after some 3400 tries, a tail
// too long for a few hundred builds to tell apart; three and four are
// compared.)
TEST(BonusStops, MeteorAwardsAreFoundAsLateAsWithEveryTryMade) {
    const GameRuns all = game_builds<g11_cbox>(false, 5000, 1500);
    const GameRuns left = game_builds<g11_cbox>(true, 5000, 1500);
    EXPECT_EQ(left.fell_back, 0);
    for (int n : {3, 4}) {
        SCOPED_TRACE(::testing::Message() << "awards of " << n);
        ASSERT_GT(all.awards[n], 200);
        ASSERT_EQ(left.awards[n], all.awards[n]);  // the award is drawn before any try
        const double mean_all = all.award_tries[n] / all.awards[n];
        EXPECT_NEAR(left.award_tries[n] / left.awards[n], mean_all, 0.2 * mean_all);
    }
}

}  // namespace
}  // namespace games
