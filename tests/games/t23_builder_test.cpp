// Game t23's builder: the award's teaser and the respin draw of other spins,
// the free spins' wilds and wild reels, what a free spin pays when no window
// meets its amount, and a teaser search that runs out.
#include <gtest/gtest.h>

#include <cstring>

#include "games/t23/t23_cbox.h"
#include "session/pub_static.h"
#include "tests/games/play_state.h"

namespace {

using games::R_0B;
using games::R_0W;

// t23's builder with an award of `award` bonus symbols forced on every
// base-game spin (0: its own draw).
class Builder : public t23_cbox {
public:
    int award = 0;

protected:
    // Forces the award only on base-game spins. With award at 0, or while playstr.freespinsw is
    // set, the game's own draw runs unchanged, so one fixture serves both kinds of test.
    void Cbox_BonusAndJumsuSet() override {
        if (award == 0 || pub_static::playstr.freespinsw) {
            t23_cbox::Cbox_BonusAndJumsuSet();
            return;
        }
        cbox.freespin = true;
        cbox.freesu = award;
        Cbox_SetFreeSpinBigPoint();
        // The bank takes the amount before GetJumsu is cleared; in the other order it would be
        // lost. With build(3000) the bank ends at 3000 and the line win at 0.
        pub_static::freestr.jumsu = cbox.GetJumsu;
        cbox.GetJumsu = 0;
    }
};

using Grid = int[games::REEL_COUNT][games::MAX_ROWS];

class T23Builder : public gametest::BuilderAlone<Builder> {
protected:
    void SetUp() override {
        BuilderAlone::SetUp();
        pub_static::playstr.gamebet = 40;
    }
    // Scores the given window afresh rather than reading the build's own records, so a test can
    // set the two against each other.
    int pays(const Grid& g) const { return pub_static::ConvertJumsu(b.scorer().score_window(g).raw); }
    // Counts rows 0 to 3 only, though a grid has MAX_ROWS rows.
    static int bonus(const Grid& g) {
        int n = 0;
        for (int i = 0; i < games::REEL_COUNT; ++i)
            for (int r = 0; r < 4; ++r) n += g[i][r] == R_0B;
        return n;
    }
    // The teaser: held reels on their outcome stops, no line win, no bonus
    // symbol beyond the held ones; the lines are the outcome's.
    void expect_teaser() const {
        // A failed ASSERT leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to stop the test as well.
        ASSERT_TRUE(b.respin_on());
        const auto& out = b.outcome();
        for (int i = 0; i < games::REEL_COUNT; ++i)
            if (b.held(i)) {
                EXPECT_EQ(b.reelstr()[i].num, out.stops[i]);
            }
        EXPECT_EQ(pays(b.reeldim), 0);
        EXPECT_EQ(bonus(b.reeldim), b.held_count());
        EXPECT_EQ(std::memcmp(b.reelattr, b.reeldim, sizeof b.reelattr), 0);
        // The teaser in reeldim pays 0 while the outcome's window pays GetJumsu. The line records
        // must match the outcome, not the window now on show.
        EXPECT_EQ(pays(out.dim), b.cbox.GetJumsu);
        EXPECT_EQ(gametest::line_pay(b), b.cbox.GetJumsu);
    }
};

TEST_F(T23Builder, AnAwardsTeaserHoldsTwoOfItsBonusReels) {
    for (int award : {3, 4, 5}) {
        SCOPED_TRACE(award);
        b.award = award;
        int all_three = 0;
        constexpr int kBuilds = 300;
        for (int k = 0; k < kBuilds; ++k) {
            build(3000);
            ASSERT_NO_FATAL_FAILURE(expect_teaser());
            EXPECT_EQ(bonus(b.outcome().attr), award);
            EXPECT_EQ(b.cbox.GetJumsu, 0) << "an award pays no line";
            EXPECT_EQ(pub_static::freestr.jumsu, 3000);
            const int held = b.held_count();
            // Only an award of 3 may hold all three reels; awards of 4 and 5 must hold exactly
            // two.
            if (award == 3 && held == 3) {
                ++all_three;
            } else {
                EXPECT_EQ(held, 2);
            }
        }
        if (award == 3) {
            // With 300 builds the integer bounds are 12 and 50, both exclusive, so 13 to 49 builds
            // may hold all three.
            EXPECT_GT(all_three, kBuilds / 25);
            EXPECT_LT(all_three, kBuilds / 6);
        }
    }
}

TEST_F(T23Builder, OtherSpinsShowTwoBonusSymbolsOnlyWithTheirRespin) {
    int respins = 0, spins = 0;
    for (int amount : {0, 200, 1200})
        for (int k = 0; k < 300; ++k, ++spins) {
            build(amount);
            if (b.cbox.freespin) {
                // An award of its own draw (its teaser is the test above).
                pub_static::freestr.jumsu = 0;
                // The loop's increment still runs, so award spins count in spins but not in
                // respins.
                continue;
            }
            EXPECT_EQ(b.cbox.GetJumsu + b.cbox.AddJumsu, amount);
            if (!b.respin_on()) {
                EXPECT_LT(bonus(b.reelattr), 2);
                EXPECT_EQ(gametest::line_pay(b), b.cbox.GetJumsu);
                continue;
            }
            ++respins;
            ASSERT_NO_FATAL_FAILURE(expect_teaser());
            EXPECT_EQ(bonus(b.outcome().attr), 2);
        }
    EXPECT_GT(respins, 0);
    // Three amounts of 300 builds make 900 spins, so from 1 to 89 respins pass.
    EXPECT_LT(respins, spins / 10);
}

TEST_F(T23Builder, FreeSpinsShowWildsForBonusSymbolsAndOneToThreeWildReels) {
    auto& fs = pub_static::freestr;
    pub_static::playstr.freespinsw = true;
    int seen[4] = {};
    for (int k = 0; k < 300; ++k) {
        // Set again before each build so that every one starts alike: 5 is neither the last spin
        // (1) nor the big point (3), and the bank is empty.
        fs.su = 5;
        fs.big_point = 3;
        fs.jumsu = 0;
        build(0);
        EXPECT_EQ(bonus(b.reelattr) + bonus(b.reeldim), 0);
        int wild_reels = 0;
        for (int i = 0; i < games::REEL_COUNT; ++i) {
            // Row 0 speaks for its reel; the loop below requires the other rows to agree, so a
            // reel is wild as a whole or not at all.
            const bool wild = b.wild_str[i][0].stat;
            wild_reels += wild;
            for (int r = 0; r < 4; ++r) {
                EXPECT_EQ(b.wild_str[i][r].stat, wild);
                EXPECT_EQ(b.wild_str[i][r].reelkind, wild ? R_0W : -1);
                if (wild) {
                    EXPECT_EQ(b.reeldim[i][r], R_0W);
                }
            }
        }
        // These bounds also keep the index into seen, which has 4 entries, in range.
        ASSERT_GE(wild_reels, 1);
        ASSERT_LE(wild_reels, 3);
        ++seen[wild_reels];
        EXPECT_EQ(b.cbox.yegonum, kT23DropPreview) << "the drops hold the reels";
        EXPECT_FALSE(b.respin_on());
        EXPECT_FALSE(b.cbox.freespin) << "no retrigger";
        EXPECT_EQ(gametest::line_pay(b), b.cbox.GetJumsu);
    }
    // The product is above 0 only if one, two and three wild reels each came up at least once.
    EXPECT_GT(seen[1] * seen[2] * seen[3], 0);
}

TEST_F(T23Builder, AFreeSpinWithoutAWindowForItsAmountPaysItAllAsExtraWin) {
    // Amounts no line win meets: the pay-out spins take the whole bank of 3;
    // a switched spin may pay from it.
    struct Case {
        const char* name;
        int su, big_point;
        games::SearchPolicy::WinSwitch win_sw;
    };
    using WinSwitch = games::SearchPolicy::WinSwitch;
    // The first case has su at 1 and the second has su equal to big_point. The third is neither,
    // so WinSwitch::always is what makes it pay.
    const Case cases[] = {{"last spin", 1, 4, WinSwitch::drawn},
                          {"big-point spin", 3, 3, WinSwitch::drawn},
                          {"switched spin", 4, 2, WinSwitch::always}};
    auto& fs = pub_static::freestr;
    pub_static::playstr.freespinsw = true;
    b.params().loop_limit = 200;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        b.params().win_sw = c.win_sw;
        fs.su = c.su;
        fs.big_point = c.big_point;
        // Filled again for each case, since every build must leave the bank at 0.
        fs.jumsu = 3;
        build(0);
        EXPECT_GE(b.cycles(), 1);
        EXPECT_EQ(b.cbox.GetJumsu, 0);
        EXPECT_EQ(b.cbox.AddJumsu, 3);
        EXPECT_EQ(pub_static::playstr.addjumsu, 3);
        EXPECT_EQ(fs.jumsu, 0);
        EXPECT_EQ(gametest::line_pay(b), 0);
    }
}

TEST_F(T23Builder, ATeaserSearchThatRunsOutLandsTheOutcomeAtOnce) {
    b.award = 3;
    // Leaves the teaser search no tries, so the build has to do without a teaser.
    b.teaser_limit = 0;
    build(3000);
    EXPECT_FALSE(b.respin_on());
    // respin_on() is also false on a spin that had no respin, so this tells a dropped one apart.
    EXPECT_TRUE(b.respin_cancelled());
    EXPECT_EQ(b.held_count(), 0);
    const auto& out = b.outcome();
    // Every reel must stand on its outcome stop here, where a teaser binds only the held ones.
    for (int i = 0; i < games::REEL_COUNT; ++i) EXPECT_EQ(b.reelstr()[i].num, out.stops[i]);
    EXPECT_EQ(std::memcmp(b.reeldim, out.dim, sizeof b.reeldim), 0);
    EXPECT_EQ(std::memcmp(b.reelattr, out.attr, sizeof b.reelattr), 0);
    EXPECT_EQ(bonus(b.reelattr), 3);
    EXPECT_EQ(pub_static::freestr.jumsu, 3000) << "the award keeps its bank";
    EXPECT_EQ(gametest::line_pay(b), 0);
}

}  // namespace
