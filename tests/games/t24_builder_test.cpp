// Game t24's builder in strict mode and test mode, without its scene: the
// derived stops of wins from 100, the strike win, small targets searched
// (and those no layout meets ending in the bounded path), the teasers, the
// awards from 1100, and the free spins' copied reels and bank.
#include <gtest/gtest.h>

#include <optional>

#include "engine/random.h"
#include "games/t24/t24_cbox.h"
#include "session/pub_static.h"
#include "tests/games/play_state.h"

namespace {

using games::R_0B;

// The builder with its award draw and plan pinned where a test says.
class Pinned : public t24_cbox {
public:
    bool award_draw = false;
    std::optional<bool> strike;
    std::optional<int> teaser;

protected:
    void Cbox_BonusAndJumsuSet() override {
        if (award_draw || cbox.GetJumsu >= 1100) t24_cbox::Cbox_BonusAndJumsuSet();
    }
    void draw_plan() override {
        t24_cbox::draw_plan();
        if (strike) plan_.strike = *strike;
        if (teaser) plan_.teaser = *teaser;
    }
};

class T24Builder : public gametest::TestModeBuilder<Pinned, 30> {
protected:
    int stop(int i) const { return b.reelstr()[i].num; }
    int landed(int i) const { return b.reelattr[i][1]; }
    int scored(int i) const { return b.reeldim[i][1]; }
    void free_spin(int su, int big_point, int bank) {
        pub_static::playstr.freespinsw = true;
        pub_static::freestr.su = su;
        pub_static::freestr.big_point = big_point;
        pub_static::freestr.jumsu = bank;
        build(0);
    }
};

TEST_F(T24Builder, WinsFromOneHundredLandOnDerivedStops) {
    b.strike = false;
    struct Case {
        int amount, outer, inner, code, extra;
    };
    const Case cases[] = {
        {340, 12, 16, 2, 40}, {100, 10, 18, 0, 0}, {1000, 19, 9, 9, 0},
        {1099, 19, 9, 9, 99}, {101, 10, 18, 0, 1}, {599, 14, 14, 4, 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        build(c.amount);
        ASSERT_FALSE(b.cbox.freespin);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(stop(i), i % 2 == 0 ? c.outer : c.inner) << "reel " << i;
            EXPECT_EQ(landed(i), c.code) << "reel " << i;
        }
        EXPECT_EQ(b.cbox.GetJumsu, c.amount - c.amount % 100);
        EXPECT_EQ(b.cbox.AddJumsu, c.extra);
        expect_paid(c.amount);
        EXPECT_EQ(b.LineStr[0].su, 5);
        EXPECT_EQ(b.LineStr[0].kind, c.code);
        // Five equal middle cells: the fighter show is due.
        EXPECT_TRUE(b.cbox.event1sw);
        EXPECT_EQ(b.cbox.yegonum, T24YEGO::SHOW);
    }
}

TEST_F(T24Builder, FromElevenHundredEverySpinIsAnAward) {
    for (int amount : {1100, 1200, 2400, 5000}) {
        for (uint64_t seed = 1; seed <= 3; ++seed) {
            SCOPED_TRACE(testing::Message() << amount << " seed " << seed);
            // A sure award draws nothing: the big point is the build's first draw.
            engine::Random::seed(seed);
            const int big_point = engine::Random::Range(2, 5);
            engine::Random::seed(seed);
            build(amount);
            ASSERT_TRUE(b.cbox.freespin);
            EXPECT_EQ(b.search_notes().award, games::AwardFrom::always);
            EXPECT_EQ(pub_static::freestr.big_point, big_point);
            EXPECT_EQ(b.CbStr.eventsw, 0);
            EXPECT_EQ(b.cbox.freesu, 3);
            EXPECT_EQ(pub_static::freestr.jumsu, amount);
            EXPECT_EQ(b.cbox.GetJumsu + b.cbox.AddJumsu, 0);
            // The three bonus symbols stand in the middle row.
            for (int i : {0, 2, 4}) EXPECT_EQ(scored(i), R_0B);
            EXPECT_GE(pub_static::freestr.big_point, 2);
            EXPECT_LE(pub_static::freestr.big_point, 4);
        }
    }
}

TEST_F(T24Builder, SmallTargetsArePaidExactlyOrCloselyOrEndInTheBoundedPath) {
    b.award_draw = false;
    struct Case {
        int amount, line;
        bool bounded;
    };
    // 50: no line pays it; from try 5000 a line of 40 and 10 extra win. 2, 3,
    // 4, 9 and 59 meet neither an exact pay nor 70 % of themselves.
    const Case cases[] = {{5, 5, false},  {10, 10, false}, {50, 40, false}, {80, 80, false},
                          {2, -1, true},  {3, -1, true},   {4, -1, true},   {9, -1, true}, {59, -1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        engine::Random::seed(uint64_t(c.amount));
        build(c.amount);
        ASSERT_FALSE(b.cbox.freespin);
        expect_paid(c.amount);
        EXPECT_EQ(b.fell_back(), c.bounded);
        if (c.line >= 0) {
            EXPECT_EQ(b.cbox.GetJumsu, c.line);
        }
        EXPECT_LE(b.cycles(), b.params().max_cycles);
    }
}

TEST_F(T24Builder, AStrikeWinLandsReelTwoOnAnotherSymbolAndScoresItTurned) {
    b.strike = true;
    for (uint64_t seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::seed(seed);
        build(340);
        for (int i : {0, 1, 3, 4}) EXPECT_EQ(landed(i), 2);
        EXPECT_NE(landed(2), 2);
        EXPECT_EQ(scored(2), 2);
        EXPECT_TRUE(b.wild_str[2][1].stat);
        int marked = 0;
        for (const auto& reel : b.wild_str)
            for (const WILD_STR& w : reel) marked += w.stat;
        EXPECT_EQ(marked, 1);
        expect_paid(340);
        EXPECT_EQ(b.cbox.GetJumsu, 300);
        EXPECT_TRUE(b.cbox.event1sw);
    }
}

TEST_F(T24Builder, TeasersCopyStopsBetweenReelsWithoutAWin) {
    for (int pattern : {0, 1, 2}) {
        for (uint64_t seed = 1; seed <= 4; ++seed) {
            SCOPED_TRACE(testing::Message() << "pattern " << pattern << " seed " << seed);
            engine::Random::seed(seed);
            b.teaser = pattern;
            build(0);
            expect_paid(0);
            EXPECT_EQ(b.cbox.GetJumsu, 0);
            EXPECT_EQ(landed(0), landed(4));
            EXPECT_EQ(landed(1), landed(3));
            if (pattern == 0) {
                EXPECT_EQ(landed(0), landed(1));
                EXPECT_NE(landed(2), landed(0));
                EXPECT_TRUE(b.cbox.event1sw);
            } else {
                for (int i : {1, 3, 4}) EXPECT_EQ(stop(i), stop(0));
            }
        }
    }
}

TEST_F(T24Builder, FreeSpinsCopyTheOuterReelsAndPayTheBankInHundreds) {
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::seed(seed);
        free_spin(10, 3, 5000);
        EXPECT_EQ(stop(3), stop(1));
        EXPECT_EQ(stop(4), stop(0));
        const int paid = b.cbox.GetJumsu + b.cbox.AddJumsu;
        if (pub_static::freestr.win_sw) {
            // A switched spin pays whole hundreds from the bank, at most 1000.
            EXPECT_EQ(paid % 100, 0);
            EXPECT_LE(paid, 1000);
        } else {
            EXPECT_EQ(paid, 0);
        }
        EXPECT_EQ(pub_static::freestr.jumsu + paid, 5000);
        expect_paid(paid);
    }
}

TEST_F(T24Builder, TheBankIsPaidOnTheBigPointAndLastSpinsOrRetriggers) {
    struct Case {
        int su, big_point, bank;
        bool retrigger;
        int line, extra, left;
    };
    const Case cases[] = {
        {1, 3, 70, false, 0, 70, 0},         // the last spin: the rest as extra win
        {1, 3, 650, false, 600, 50, 0},      // hundreds on the line, the rest extra
        {3, 3, 870, false, 800, 0, 70},      // the big point keeps what is below 100
        {1, 3, 1150, true, 0, 0, 1150},      // a large bank retriggers and stays
        {3, 3, 1100, true, 0, 0, 1100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.su << "/" << c.bank);
        free_spin(c.su, c.big_point, c.bank);
        EXPECT_EQ(b.cbox.freespin, c.retrigger);
        EXPECT_EQ(b.cbox.GetJumsu, c.line);
        EXPECT_EQ(b.cbox.AddJumsu, c.extra);
        EXPECT_EQ(pub_static::freestr.jumsu, c.left);
        EXPECT_EQ(b.search_notes().award, c.retrigger ? games::AwardFrom::always : games::AwardFrom::none);
        if (c.retrigger) {
            // Reels 0 and 2 bring the bonus symbols, reel 4 copies reel 0.
            for (int i : {0, 2, 4}) EXPECT_EQ(scored(i), R_0B);
        }
        EXPECT_EQ(stop(3), stop(1));
        EXPECT_EQ(stop(4), stop(0));
    }
}

}  // namespace
