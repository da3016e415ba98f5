// Game g13's builder in strict mode: the two base-game rewrites, the free
// spins' wild bonus reels, the event and preview choice, and free spins
// that never show three bonus symbols.
#include <gtest/gtest.h>

#include <set>

#include "engine/random.h"
#include "engine/testing.h"
#include "games/g13/g13_cbox.h"
#include "session/pub_static.h"
#include "tests/games/play_state.h"

namespace {

using games::R_0B;
using games::R_0W;

constexpr int kRows = 4;

// The builder with its rewrites opened, and a chosen event on every base
// spin (0: its own choice).
class Builder : public gametest::ForcedEvent<g13_cbox> {
public:
    using g13_cbox::copy_reel;
    using g13_cbox::wild_bonus_reels;
    using g13_cbox::clear_overlay;
};

class G13Builder : public gametest::TestModeBuilder<Builder, 40> {
protected:
    // A window of one kind, with bonus symbols at the cells given.
    void window(std::initializer_list<std::pair<int, int>> bonus) {
        b.clear_overlay(true);
        for (int i = 0; i < 5; ++i)
            for (int r = 0; r < kRows; ++r) b.reeldim[i][r] = b.reelattr[i][r] = 1 + (i + r) % 8;
        for (auto [i, r] : bonus) b.reeldim[i][r] = b.reelattr[i][r] = R_0B;
    }
};

// Event 2 copies reel r onto its neighbours only (reel 0 onto reel 1, reel
// 4 onto reel 3), bonus symbols like any kind; reel r keeps its faces.
TEST_F(G13Builder, AReelCopyReachesItsNeighboursOnly) {
    for (int r : {0, 2, 4}) {
        SCOPED_TRACE(testing::Message() << "reel " << r);
        window({{r, 1}});
        int drawn[5][kRows];
        for (int i = 0; i < 5; ++i)
            for (int k = 0; k < kRows; ++k) drawn[i][k] = b.reeldim[i][k];
        b.copy_reel(r);
        EXPECT_EQ(b.cbox.evsymbol_kind1, r);
        for (int i = 0; i < 5; ++i) {
            const bool copied = i == r - 1 || i == r + 1;
            for (int k = 0; k < kRows; ++k) {
                EXPECT_EQ(b.wild_str[i][k].stat, copied || i == r) << "cell " << i << "," << k;
                EXPECT_EQ(b.reeldim[i][k], copied ? drawn[r][k] : drawn[i][k]) << "cell " << i << "," << k;
                EXPECT_EQ(b.wild_str[i][k].reelkind, copied || i == r ? drawn[r][k] : -1);
                EXPECT_EQ(b.reelattr[i][k], drawn[i][k]) << "the landing layout stays as drawn";
            }
        }
    }
}

// Event 3 turns each reel with a bonus symbol wild in both grids, the top
// bonus symbol of each marked; a window without one keeps no event.
TEST_F(G13Builder, FreeSpinBonusReelsTurnWild) {
    pub_static::playstr.freespinsw = true;
    window({{1, 2}, {3, 0}, {3, 3}});
    b.cbox.event1sw = true;
    b.wild_bonus_reels();
    EXPECT_TRUE(b.cbox.event1sw);
    EXPECT_EQ(b.CbStr.sym_kind, 2);
    for (int i = 0; i < 5; ++i)
        for (int k = 0; k < kRows; ++k) {
            const bool wild = i == 1 || i == 3;
            EXPECT_EQ(b.wild_str[i][k].stat, wild);
            EXPECT_EQ(b.reeldim[i][k] == R_0W, wild);
            EXPECT_EQ(b.reelattr[i][k] == R_0W, wild);
            EXPECT_EQ(b.wild_str[i][k].act, (i == 1 && k == 2) || (i == 3 && k == 0)) << "cell " << i << "," << k;
        }
    window({});
    b.cbox.event1sw = true;
    b.CbStr.sym_kind = 0;
    b.wild_bonus_reels();
    EXPECT_FALSE(b.cbox.event1sw);
}

// Event 1 turns 3 to 20 distinct cells wild, bonus symbols included; every
// event spin pays its amount with half or more on the lines.
TEST_F(G13Builder, WildCellsAndTheirAmounts) {
    b.forced = g13_cbox::EVENT_KIND::WILD_CELLS;
    std::set<int> counts;
    bool bonus_covered = false;
    for (uint64_t seed = 1; seed <= 120; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        engine::Random::seed(seed);
        const int amount = 100 + 40 * int(seed % 25);
        build(amount);
        if (b.cbox.freespin || !b.cbox.event1sw) continue;
        int n = 0;
        for (int i = 0; i < 5; ++i)
            for (int k = 0; k < kRows; ++k) {
                if (!b.wild_str[i][k].stat) continue;
                ++n;
                EXPECT_EQ(b.reeldim[i][k], R_0W);
                bonus_covered = bonus_covered || b.reelattr[i][k] == R_0B;
            }
        EXPECT_GE(n, 3);
        EXPECT_LE(n, 20);
        counts.insert(n);
        EXPECT_EQ(b.cbox.GetJumsu + b.cbox.AddJumsu, amount);
        EXPECT_GE(b.cbox.GetJumsu, amount / 2);
        EXPECT_EQ(b.cbox.yegonum, 1);
    }
    EXPECT_GT(counts.size(), 5u);
    EXPECT_TRUE(bonus_covered) << "a wild cell may cover a bonus symbol";
}

// Below converted 100 no event, with the teaser in about 1 of 4 spins; from
// 1500 always event 1 or 2 with its own preview; free spins never preview.
TEST_F(G13Builder, EventAndPreviewChoice) {
    int teasers = 0, spins = 0;
    std::set<int> kinds;
    for (uint64_t seed = 1; seed <= 400; ++seed) {
        engine::Random::seed(seed);
        build(95);
        EXPECT_FALSE(b.cbox.event1sw);
        if (b.cbox.freespin) continue;
        ++spins;
        EXPECT_TRUE(b.cbox.yegonum == 0 || b.cbox.yegonum == 1);
        teasers += b.cbox.yegonum == 1;
        build(1500);
        if (b.cbox.freespin) continue;
        EXPECT_TRUE(b.cbox.event1sw) << "seed " << seed;
        kinds.insert(b.cbox.event1kind);
        EXPECT_EQ(b.cbox.yegonum, b.cbox.event1kind);
    }
    EXPECT_GT(teasers, spins / 6);
    EXPECT_LT(teasers, spins / 3);
    EXPECT_EQ(kinds, (std::set<int>{1, 2}));
}

// Free spins never show three bonus symbols (a bonus reel turns wild), so
// they never retrigger; a wild-reel spin pays only what the bank allows.
TEST_F(G13Builder, FreeSpinsNeverShowThreeBonusSymbols) {
    auto& fs = pub_static::freestr;
    pub_static::playstr.freespinsw = true;
    int wild_spins = 0;
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        engine::Random::seed(seed);
        fs.su = 5;
        fs.big_point = 2;
        fs.jumsu = 2000;
        build(0);
        EXPECT_FALSE(b.cbox.freespin);
        int bonus = 0;
        for (int i = 0; i < 5; ++i)
            for (int k = 0; k < kRows; ++k) bonus += b.reeldim[i][k] == R_0B;
        EXPECT_LT(bonus, 3);
        EXPECT_EQ(b.cbox.event1kind, g13_cbox::EVENT_KIND::BONUS_REELS);
        wild_spins += b.cbox.event1sw;
        EXPECT_EQ(b.cbox.GetJumsu + fs.jumsu, 2000);
        if (!fs.win_sw) {
            EXPECT_EQ(b.cbox.GetJumsu, 0);
        }
        EXPECT_EQ(b.cbox.yegonum, 0);
    }
    EXPECT_GT(wild_spins, 0);
}

}  // namespace
