// Game t22's builder in strict mode, without its scene: the event chances by
// amount, the big wild reels and the free-spin fairy cells scored as wilds,
// the wheel's window paying nothing, the big wild event dropped at try 9000
// while the wheel stays through every path, and the wheel's value and
// multiplier for an amount.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/random.h"
#include "engine/testing.h"
#include "games/t22/t22_cbox.h"
#include "games/t22/t22_shows.h"
#include "session/pub_static.h"
#include "tests/games/play_state.h"
#include "tests/games/reference_scorer.h"

namespace {

using games::R_0B;
using games::R_0W;

// The builder with its event decision reachable, an event of a chosen kind
// on every base-game spin without award (0: its own choice), and a window
// that never fits (every try refused) when `refuse_all`.
class Builder : public t22_cbox {
public:
    int forced = 0;
    bool refuse_all = false;
    // bonusjum is zeroed so that the amount of a wheel drawn earlier can't count in this draw. The
    // qualified call runs the game's own decision and passes by the forced kind below.
    bool decide(int amount, bool award = false) {
        games::clear_spin_decisions(cbox);
        cbox.bonusjum = 0;
        cbox.GetJumsu = amount;
        cbox.freespin = award;
        t22_cbox::CboxEventSet();
        return cbox.event1sw;
    }

protected:
    void CboxEventSet() override {
        t22_cbox::CboxEventSet();
        // Awards and free spins keep the game's own decision, so a forced kind can't put an event
        // where the game has none.
        if (forced == 0 || cbox.freespin || pub_static::playstr.freespinsw) return;
        // The base decision may already have moved the amount into bonusjum for a wheel. Adding
        // both fields recovers it either way: 300 + 0 or 0 + 300.
        const int amount = cbox.GetJumsu + cbox.bonusjum;
        cbox.event1sw = true;
        cbox.event1kind = forced;
        // Keeps the game's split for the forced kind: a wheel holds the whole amount in bonusjum,
        // while big wilds leave it in GetJumsu for the lines.
        cbox.bonusjum = forced == T22EVENT::WHEEL ? amount : 0;
        cbox.GetJumsu = forced == T22EVENT::WHEEL ? 0 : amount;
    }
    void Cbox_EventGuard() override {
        t22_cbox::Cbox_EventGuard();
        // Comes after the base guard, so it overrides whatever verdict that call left in next_sw.
        if (refuse_all) CbStr.next_sw = false;
    }
};

class T22Builder : public ::testing::Test {
protected:
    void SetUp() override {
        games::testing::reset_play_state(25);
        engine::Random::seed(22);
    }
    void TearDown() override { pub_static::reset_run(); }

    // All tests build through here. The amount goes in by the global iPlayWin, and b carries its
    // state from one build to the next unless it is cleared.
    void build(int amount) {
        // (The spin start clears the wheel's amount too.)
        games::clear_spin_decisions(b.cbox);
        b.cbox.bonusjum = 0;
        pub_static::stgs.iPlayWin = amount;
        b.Cbox();
    }
    // Counts on reelattr, the drawn symbols, because a bonus symbol under a wild mark no longer
    // shows in reeldim.
    int bonus_drawn() const {
        int n = 0;
        for (int i = 0; i < 5; ++i)
            for (int r = 0; r < 3; ++r) n += b.reelattr[i][r] == R_0B;
        return n;
    }
    // The scored window is the drawn one with a wild on every marked cell.
    void expect_marks_are_the_wilds() const {
        for (int i = 0; i < 5; ++i)
            for (int r = 0; r < 3; ++r) {
                EXPECT_NE(b.reelattr[i][r], R_0W) << "the strips hold no wild";
                EXPECT_EQ(b.reeldim[i][r], b.wild_str[i][r].stat ? R_0W : b.reelattr[i][r]) << i << "," << r;
                // An unmarked cell must be back at -1, so a kind left over from an earlier build
                // is caught.
                EXPECT_EQ(b.wild_str[i][r].reelkind, b.wild_str[i][r].stat ? R_0W : -1);
            }
        // The reference scorer works out the window's score apart from the builder's own line pay,
        // and the two must agree once the raw score is converted.
        EXPECT_EQ(pub_static::ConvertJumsu(games::testing::reference_score(b.tables(), b.reeldim).raw), gametest::line_pay(b));
    }

    engine::testing::StrictScope strict;
    Builder b;
};

TEST_F(T22Builder, EventChancesFollowTheAmount) {
    struct Case {
        int amount;
        double big_wild;  // share of spins with each kind
        double wheel;
    };
    // Below 200 there is no wheel. From 100 up the two shares add to 1, and the wheel's part grows
    // from 7/20 at 200 to 10/20 at 1500.
    const Case cases[] = {
        {0, 1.0 / 6, 0},      {50, 1.0 / 3, 0},     {99, 1.0 / 3, 0},      {100, 1, 0},         {150, 1, 0},
        {199, 1, 0},          {200, 13.0 / 20, 7.0 / 20}, {700, 12.0 / 20, 8.0 / 20}, {1200, 11.0 / 20, 9.0 / 20},
        {1500, 0.5, 0.5},     {40000, 0.5, 0.5},
    };
    // At a share of one half, 4000 draws have a standard deviation of about 32 hits, while the
    // tolerance of 0.03 allows 120.
    constexpr int kDraws = 4000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        int big = 0, wheel = 0;
        for (int k = 0; k < kDraws; ++k) {
            if (!b.decide(c.amount)) {
                // A spin that chose no event has kind 0, unlike a dropped event, which ends with
                // -1.
                EXPECT_EQ(b.cbox.event1kind, 0);
                continue;
            }
            if (b.cbox.event1kind == T22EVENT::WHEEL) {
                ++wheel;
                EXPECT_EQ(b.cbox.bonusjum, c.amount) << "the wheel takes the whole amount";
                EXPECT_EQ(b.cbox.GetJumsu, 0);
            } else {
                ASSERT_EQ(b.cbox.event1kind, T22EVENT::BIG_WILD);
                ++big;
                EXPECT_EQ(b.cbox.GetJumsu, c.amount) << "the big wilds pay on the lines";
                EXPECT_EQ(b.cbox.bonusjum, 0);
            }
        }
        EXPECT_NEAR(double(big) / kDraws, c.big_wild, 0.03);
        EXPECT_NEAR(double(wheel) / kDraws, c.wheel, 0.03);
        // The tolerance alone would let up to 120 draws go astray, so shares of exactly 1 and 0
        // are checked by count.
        if (c.big_wild == 1) {
            EXPECT_EQ(big, kDraws);
        }
        if (c.wheel == 0) {
            EXPECT_EQ(wheel, 0);
        }
    }
    // Never on an award, never in free spins.
    for (int k = 0; k < 50; ++k) EXPECT_FALSE(b.decide(2000, true));
    pub_static::playstr.freespinsw = true;
    // 150 and 2000 would be certain to have an event in the base game, 0 and 50 would have one by
    // chance.
    for (int amount : {0, 50, 150, 2000})
        for (int k = 0; k < 50; ++k) EXPECT_FALSE(b.decide(amount));
}

TEST_F(T22Builder, BigWildReelsAreWholeWildReelsScoredAsTheAmount) {
    b.forced = T22EVENT::BIG_WILD;
    std::set<int> counts;
    for (int amount : {0, 40, 150, 600, 2500}) {
        SCOPED_TRACE(amount);
        for (int k = 0; k < 15; ++k) {
            build(amount);
            // Even a forced event can be missing here, when an award took the spin or the search
            // dropped the event.
            if (b.cbox.freespin || !b.cbox.event1sw) continue;
            ASSERT_EQ(b.cbox.event1kind, T22EVENT::BIG_WILD);
            int reels = 0;
            for (int i = 0; i < 5; ++i) {
                // Row 0 speaks for its reel, and rows 1 and 2 must agree with it. A reel marked in
                // part would fail.
                const bool wild = b.wild_str[i][0].stat;
                reels += wild;
                for (int r = 1; r < 3; ++r) EXPECT_EQ(b.wild_str[i][r].stat, wild) << "a whole reel";
            }
            EXPECT_GE(reels, 1);
            counts.insert(reels);
            EXPECT_LE(bonus_drawn(), 2);
            expect_marks_are_the_wilds();
            // What the lines don't pay has to be in AddJumsu. The next check asks for the same
            // total in playstr.
            EXPECT_EQ(gametest::line_pay(b) + b.cbox.AddJumsu, amount);
            EXPECT_EQ(pub_static::playstr.jumsu + pub_static::playstr.addjumsu, amount);
        }
    }
    // The number of wild reels must vary over the 75 builds, so a builder that always lays the
    // same number fails.
    EXPECT_GE(counts.size(), 2u);
    EXPECT_LE(*counts.rbegin(), 5);
}

TEST_F(T22Builder, FiveWildReelsPayTwentyFiveThousand) {
    int window[games::REEL_COUNT][games::MAX_ROWS] = {};
    // Fills the window by hand instead of building one. The rows past the third are set as well,
    // so whichever cells a line crosses are wild.
    for (auto& reel : window)
        for (int& cell : reel) cell = R_0W;
    EXPECT_EQ(games::testing::reference_score(b.tables(), window).raw, 25 * 1000);
}

TEST_F(T22Builder, AWheelSpinsWindowPaysNothingWithAtMostTwoBonusSymbols) {
    b.forced = T22EVENT::WHEEL;
    int shown = 0;
    for (int amount : {200, 1000, 5000, 150000}) {
        SCOPED_TRACE(amount);
        for (int k = 0; k < 10; ++k) {
            build(amount);
            if (b.cbox.freespin) continue;  // the amount went into an award
            // Holds for every build left after the skip: the kind is forced, and a wheel is not
            // dropped when tries fail.
            ASSERT_TRUE(b.cbox.event1sw);
            ASSERT_EQ(b.cbox.event1kind, T22EVENT::WHEEL);
            EXPECT_EQ(b.cbox.bonusjum, amount);
            EXPECT_EQ(gametest::line_pay(b), 0);
            EXPECT_EQ(b.cbox.AddJumsu, 0);
            EXPECT_LE(bonus_drawn(), 2);
            EXPECT_EQ(pub_static::playstr.jumsu + pub_static::playstr.addjumsu, 0) << "the wheel pays, not the reels";
            expect_marks_are_the_wilds();
            ++shown;
        }
    }
    // Of the 40 builds more than 15 must be wheel spins, or awards would have left too little to
    // check.
    EXPECT_GT(shown, 15);
}

TEST_F(T22Builder, TheBigWildIsDroppedAtTry9000WhileTheWheelStaysOnEveryPath) {
    b.refuse_all = true;
    // 300 can bring either kind by chance, so the kind is forced to test the two drop rules apart.
    b.forced = T22EVENT::BIG_WILD;
    build(300);
    EXPECT_FALSE(b.cbox.event1sw);
    EXPECT_EQ(b.cbox.event1kind, -1);
    EXPECT_EQ(b.cycles(), 0) << "dropped within the first cycle";
    // The marks must go with the event. One left behind would still turn its cell wild in a window
    // that has no event.
    for (int i = 0; i < 5; ++i)
        for (int r = 0; r < 3; ++r) EXPECT_FALSE(b.wild_str[i][r].stat);
    // The amount never left GetJumsu for the big wilds, so after the drop the lines and AddJumsu
    // still have to make up the full 300.
    EXPECT_EQ(gametest::line_pay(b) + b.cbox.AddJumsu, 300);
    EXPECT_EQ(pub_static::playstr.jumsu + pub_static::playstr.addjumsu, 300);

    // No try is ever taken: the wheel outlives try 9000, the give-up and the
    // bounded path, and still holds the amount.
    b.forced = T22EVENT::WHEEL;
    build(300);
    // Shows that the search went to its very end, so the wheel was not kept merely because a
    // window fitted early.
    EXPECT_TRUE(b.fell_back());
    EXPECT_TRUE(b.cbox.event1sw);
    EXPECT_EQ(b.cbox.event1kind, T22EVENT::WHEEL);
    EXPECT_EQ(b.cbox.bonusjum, 300);
    EXPECT_FALSE(b.cbox.freespin) << "no award carries the wheel's amount";
    EXPECT_EQ(pub_static::playstr.jumsu + pub_static::playstr.addjumsu, 0);
}

TEST_F(T22Builder, FreeSpinsTurnOneToTwelveFairyCellsWild) {
    auto& fs = pub_static::freestr;
    pub_static::playstr.freespinsw = true;
    std::set<int> counts;
    int retriggers = 0;
    for (int k = 0; k < 300; ++k) {
        // Set again before each build, so that all 300 spins start with the same bank and the same
        // number of spins left.
        fs.su = 5;
        fs.big_point = 3;
        fs.jumsu = 600;
        build(0);
        int cells = 0;
        for (int i = 0; i < 5; ++i)
            for (int r = 0; r < 3; ++r) cells += b.wild_str[i][r].stat;
        EXPECT_GE(cells, 1);
        EXPECT_LE(cells, 12);
        // Recorded before the retrigger check, so retrigger spins count towards the spread of cell
        // numbers too.
        counts.insert(cells);
        expect_marks_are_the_wilds();
        EXPECT_FALSE(b.cbox.event1sw);
        if (b.cbox.freespin) {
            ++retriggers;
            continue;
        }
        EXPECT_LE(bonus_drawn(), 2) << "three drawn bonus symbols are refused, even under a fairy wild";
    }
    // At least 8 of the 12 possible cell counts must occur, which a fixed or narrow choice would
    // not reach.
    EXPECT_GE(counts.size(), 8u);
}

TEST(T22Wheel, ThePairsFitTheAmount) {
    struct Case {
        int amount;
        std::set<int> products;  // every product drawn
    };
    // A product lies between half the amount and the amount, so 200 takes 100 to 200. From 100001
    // up the one choice left is 50000, even for 250000, where it is less than half.
    const Case cases[] = {
        {200, {100, 120, 150, 160, 200}},
        {100001, {50000}},
        {250000, {50000}},
        {999999, {50000}},
    };
    engine::testing::StrictScope strict;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        std::set<int> seen;
        // 300 seeds give each product a chance to appear, since the comparison below fails if a
        // listed one is missing.
        for (int seed = 1; seed <= 300; ++seed) {
            engine::Random::seed(uint64_t(seed));
            const WheelPick w = pick_wheel(c.amount);
            EXPECT_EQ(w.jum, WHEEL_JUM_DIM[size_t(w.jum_idx)]);
            EXPECT_EQ(w.mul, WHEEL_MUL_DIM[size_t(w.mul_idx)]);
            // Nothing may be lost between the pair and the rest: for 200, a product of 120 leaves
            // an extra of 80.
            EXPECT_EQ(w.jum * w.mul + w.extra, c.amount);
            EXPECT_GE(w.extra, 0);
            seen.insert(w.jum * w.mul);
        }
        EXPECT_EQ(seen, c.products);
    }
    // The largest amount a pair fits: only 1000 x 50, the rest the extra.
    const WheelPick top = pick_wheel(100001);
    EXPECT_EQ(top.jum, 1000);
    EXPECT_EQ(top.mul, 50);
    EXPECT_EQ(top.extra, 50001);
    // From 5 up every amount has a pair within half of it.
    for (int amount = 5; amount <= 100001; amount += 97) {
        // The step of 97 samples the range from 5 to 99915. Half is taken in whole numbers, so an
        // amount of 199 needs a product of at least 99.
        const WheelPick w = pick_wheel(amount);
        ASSERT_GE(w.jum * w.mul, amount / 2) << amount;
        ASSERT_GE(w.extra, 0) << amount;
    }
}

}  // namespace
