// Game t20's builder in strict mode, without its scene: the bonus game and
// its kind by the amount, a bonus spin's window, a bonus game that no miss
// drops, the preview level, and how the three games divide their amount.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <numeric>
#include <set>

#include "engine/random.h"
#include "engine/testing.h"
#include "games/t20/t20_cbox.h"
#include "games/t20/t20_shows.h"
#include "session/pub_static.h"
#include "tests/games/play_state.h"

namespace {

// The builder with its bonus decision reachable; `refuse` turns every try
// down (a search that never finds a window).
class Builder : public t20_cbox {
public:
    bool refuse = false;
    // The award flag is set after the clearing and before the decision, because an award must keep
    // the bonus game away. Returns whether a bonus game was chosen.
    bool decide(int amount, bool award = false) {
        games::clear_spin_decisions(cbox);
        cbox.GetJumsu = amount;
        cbox.freespin = award;
        t20_cbox::CboxEventSet();
        return cbox.event1sw;
    }

protected:
    // Stands in for the game's own check. Returning true with accepted false settles the try as a
    // miss; returning false leaves the try to the rest of the search.
    bool Cbox_OwnCheck(int target, bool& accepted) override {
        (void)target;
        accepted = false;
        return refuse;
    }
};

class T20Builder : public ::testing::Test {
protected:
    void SetUp() override {
        games::testing::reset_play_state(25);
        engine::Random::seed(20);
    }
    void TearDown() override { pub_static::reset_run(); }

    // The amount enters through the global iPlayWin, as Cbox() takes it from there. The decisions
    // of the previous build are cleared first because b is reused within a test.
    void build(int amount) {
        games::clear_spin_decisions(b.cbox);
        pub_static::stgs.iPlayWin = amount;
        b.Cbox();
    }
    // Counts on reeldim, the scored window, over the three visible rows.
    int bonus_cells() const {
        int n = 0;
        for (int i = 0; i < 5; ++i)
            for (int r = 0; r < 3; ++r) n += b.reeldim[i][r] == games::R_0B;
        return n;
    }

    // Declared before b, so it is constructed first and destroyed last, and covers the builder's
    // whole life.
    engine::testing::StrictScope strict;
    Builder b;
};

TEST_F(T20Builder, TheBonusGameAndItsKindFollowTheAmount) {
    struct Case {
        int amount;
        bool always;          // a bonus game on every draw
        std::set<int> kinds;  // the kinds it takes (none: never a bonus game)
    };
    // The rows sit on both sides of each step: 199 and 200 for the first bonus game, 699 and 700
    // for kind 2, 1000 and 1001 for the end of kind 1, 1499 and 1500 for certainty, 3000 and 3001
    // for kind 3 alone.
    const Case cases[] = {
        {0, false, {}},       {150, false, {}},    {199, false, {}},    {200, false, {1}},   {699, false, {1}},
        {700, false, {1, 2}}, {1000, false, {1, 2}}, {1001, false, {2}}, {1499, false, {2}},
        {1500, true, {2, 3}}, {3000, true, {2, 3}},  {3001, true, {3}},  {50000, true, {3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        int games = 0;
        std::set<int> kinds;
        for (int k = 0; k < 400; ++k) {
            if (!b.decide(c.amount)) continue;
            ++games;
            kinds.insert(b.cbox.event1kind);
            EXPECT_EQ(b.cbox.bonusjum, c.amount) << "the bonus game takes the whole amount";
            EXPECT_EQ(b.cbox.GetJumsu, 0);
        }
        // Checked in both directions: a case marked false must also miss at least once in its 400
        // draws.
        EXPECT_EQ(games == 400, c.always);
        // Every listed kind has to turn up, and an empty set means that not one draw may give a
        // bonus game.
        EXPECT_EQ(kinds, c.kinds);
    }
    // Never on an award, never in free spins.
    EXPECT_FALSE(b.decide(5000, true));
    pub_static::playstr.freespinsw = true;
    pub_static::freestr.win_sw = true;
    for (int k = 0; k < 50; ++k) {
        EXPECT_FALSE(b.decide(5000));
    }
    pub_static::playstr.freespinsw = false;
    // Where C(200) lies below 200 points, an amount below 200 still has none.
    pub_static::base_bet = 1;
    for (int k = 0; k < 100; ++k) {
        EXPECT_FALSE(b.decide(199));
    }
}

TEST_F(T20Builder, ABonusSpinLandsAWindowThatPaysNothing) {
    int spins = 0;
    // All four amounts are at least 1500, where the bonus game is certain unless an award takes
    // the amount. That is why event1sw can be asserted after the skip.
    for (int amount : {1500, 1800, 3000, 25000}) {
        SCOPED_TRACE(amount);
        for (int k = 0; k < 20; ++k) {
            build(amount);
            if (b.cbox.freespin) continue;  // the amount went into an award
            ++spins;
            ASSERT_TRUE(b.cbox.event1sw);
            EXPECT_EQ(b.cbox.bonusjum, amount);
            EXPECT_EQ(b.cbox.GetJumsu + b.cbox.AddJumsu, 0);
            EXPECT_EQ(gametest::line_pay(b), 0);
            EXPECT_LE(bonus_cells(), 2);
            EXPECT_EQ(pub_static::playstr.jumsu + pub_static::playstr.addjumsu, 0) << "the meter waits for the game";
        }
    }
    // Keeps the test from passing on nothing: of the 80 builds, more than 10 must have reached the
    // checks above.
    EXPECT_GT(spins, 10);
}

TEST_F(T20Builder, NoMissDropsTheBonusGame) {
    // Every try refused: the drop try, each cycle's give-up and the bounded
    // path all pass, and the bonus game still holds the whole amount.
    b.refuse = true;
    // A build may end in an award instead, so up to 40 are made until one holds a bonus game.
    for (int k = 0; k < 40; ++k) {
        build(2000);
        if (b.cbox.event1sw) break;
    }
    ASSERT_TRUE(b.cbox.event1sw);
    // Proves that the search really ran out. Otherwise the bonus game might have survived just
    // because a window was found.
    EXPECT_TRUE(b.fell_back());
    EXPECT_EQ(b.cbox.bonusjum, 2000);
    EXPECT_EQ(b.cbox.GetJumsu + b.cbox.AddJumsu, 0);
    EXPECT_FALSE(b.cbox.freespin) << "no award took the amount";
    EXPECT_EQ(gametest::line_pay(b), 0);
}

TEST_F(T20Builder, ThePreviewLevelFollowsTheWin) {
    struct Case {
        int win, bonus;
        int level;
    };
    // The steps lie at 200, 1500 and 5000. The row with 1200 and 1500 shows that the bonus counts
    // too: a win of 1200 alone falls in the range of level 2, yet the pair gives 3.
    const Case sure[] = {{5000, 0, 4}, {0, 5000, 4}, {4999, 0, 3}, {1200, 1500, 3},
                         {1500, 0, 3}, {1499, 0, 2}, {200, 0, 2},  {0, 200, 2}};
    for (const Case& c : sure) {
        EXPECT_EQ(t20_cbox::PreviewLevel(c.win, c.bonus, false), c.level) << c.win << "/" << c.bonus;
    }
    // The one-creature preview by chance: 1 in 3 with a small win, 1 in 6
    // without, 1 in 4 on an award.
    struct Odds {
        int win;
        bool award;
        double share;
    };
    // On an award the win no longer matters: 3000 would otherwise give level 3, but here it gives
    // 0 or 1 with the same share as a win of 0.
    for (const Odds& o : {Odds{199, false, 1.0 / 3}, Odds{0, false, 1.0 / 6}, Odds{0, true, 0.25}, Odds{3000, true, 0.25}}) {
        int ones = 0;
        for (int k = 0; k < 6000; ++k) {
            const int level = t20_cbox::PreviewLevel(o.win, 0, o.award);
            ASSERT_TRUE(level == 0 || level == 1);
            ones += level;
        }
        // The closest shares, 1/6 and 1/4, are about 0.083 apart, so with a tolerance of 0.03
        // their ranges don't overlap.
        EXPECT_NEAR(ones / 6000.0, o.share, 0.03) << o.win << (o.award ? " award" : "");
    }
    pub_static::playstr.freespinsw = true;
    // 9000 is far above the step to level 4, so the 0 comes from the free-spin flag and not from a
    // small win.
    EXPECT_EQ(t20_cbox::PreviewLevel(9000, 0, false), 0) << "free spins have none";
}

TEST_F(T20Builder, TheFishAddUpToTheAmount) {
    for (int amount : {200, 203, 1000}) {
        SCOPED_TRACE(amount);
        int left = amount, fish = 0;
        // Each draw gets what is still left, so the values must stay between 1 and that rest for
        // the sum to come out exactly.
        while (left > 0) {
            const int v = draw_fish(left);
            ASSERT_GT(v, 0);
            ASSERT_LE(v, left);
            // A rest below 5, such as 3, may be paid as it is and need not be one of kFishValues.
            if (left >= 5) {
                EXPECT_NE(std::find(std::begin(kFishValues), std::end(kFishValues), v), std::end(kFishValues));
            }
            left -= v;
            // Bounds the loop, so a run of tiny values fails the test instead of going on for
            // long.
            ASSERT_LT(++fish, 1000);
        }
    }
}

TEST_F(T20Builder, TheChestSpinsAndChestsAddUpToTheAmount) {
    for (int amount : {700, 703, 3000}) {
        SCOPED_TRACE(amount);
        for (int k = 0; k < 50; ++k) {
            const auto rounds = split_chest_rounds(amount);
            EXPECT_EQ(std::accumulate(rounds.begin(), rounds.end(), 0), amount);
            for (size_t s = 0; s < 3; ++s) {
                EXPECT_GE(rounds[s], 15);
                // Index 0 is the spin played last. With 703, spins 1 and 2 are multiples of 5, so
                // spin 0 carries the odd 3 points.
                if (s > 0) {
                    EXPECT_EQ(rounds[s] % 5, 0) << "only the last spin played takes the rest";
                }
                const auto chests = fill_chests(rounds[s]);
                EXPECT_EQ(std::accumulate(chests.begin(), chests.end(), 0), rounds[s]);
                int winners = 0, odd = 0;
                for (int c : chests) {
                    winners += c > 0;
                    odd += c % 5 != 0;
                }
                EXPECT_GE(winners, 1);
                EXPECT_LE(odd, 1) << "one chest at most takes a rest";
                // Compares a count with a condition: a round of 233 needs one chest that is no
                // multiple of 5, and a round of 230 must have none.
                EXPECT_EQ(odd, rounds[s] % 5 != 0);
            }
        }
    }
}

TEST_F(T20Builder, TheTreasureGivesTheLargestPrizeAndEndsOnItsThirdItem) {
    struct Case {
        int amount, prize, extra, kind;
    };
    // The prize is the largest one that fits and the extra is the remainder: 9999 gives 5000 and
    // 4999, and 25000 gives 20000 and 5000.
    for (const Case& c : {Case{1500, 1500, 0, 4}, Case{1800, 1500, 300, 4}, Case{25000, 20000, 5000, 0},
                          Case{3000, 3000, 0, 3}, Case{9999, 5000, 4999, 2}}) {
        const TreasurePrize p = treasure_prize(c.amount);
        EXPECT_EQ(p.prize, c.prize) << c.amount;
        EXPECT_EQ(p.extra, c.extra) << c.amount;
        EXPECT_EQ(p.kind, c.kind) << c.amount;
    }
    std::set<int> lengths;
    for (int game = 0; game < 300; ++game) {
        // Goes through the five prize kinds in turn, 60 games for each.
        const int prize = game % 5;
        std::array<int, 5> got{};
        int spins = 0;
        while (got[size_t(prize)] < 3) {
            const int k = draw_item_kind(got, prize);
            const int face = draw_face(k);
            // The face is drawn separately from the kind, so the drum must stop on a face that
            // shows that kind.
            ASSERT_EQ(kDrumFaces[face], k);
            // Tested before the count goes up, so a count of 2 means that this draw is the third
            // prize item.
            if (k == prize && got[size_t(k)] == 2)
                for (int n : got) {
                    ASSERT_GE(n, 1) << "the third prize item comes once every kind shows one";
                }
            ++got[size_t(k)];
            ++spins;
            for (int kind = 0; kind < 5; ++kind)
                if (kind != prize) {
                    ASSERT_LE(got[size_t(kind)], 2) << "no other kind gets three";
                }
        }
        lengths.insert(spins);
    }
    // The bounds follow from the rules above: three prize items plus one of each other kind make 7
    // spins, and two of each make 3 + 4 x 2 = 11.
    EXPECT_GE(*lengths.begin(), 7);
    EXPECT_LE(*lengths.rbegin(), 11);
}

}  // namespace
