// Game g15's builder in strict mode: the preview grade by the bank or the
// win, the free spins' whole wild reels on every try, and the free-spin
// rows that take a window paying nothing.
#include <gtest/gtest.h>

#include "engine/random.h"
#include "engine/testing.h"
#include "games/g15/g15_cbox.h"
#include "session/pub_static.h"
#include "tests/games/play_state.h"

namespace {

using games::R_0W;

class Builder : public g15_cbox {
public:
    using g15_cbox::Cbox_Accept;
    using g15_cbox::Cbox_YegoSet;
};

class G15Builder : public gametest::TestModeBuilder<Builder, 40> {};

// The grade by the raw amount, read from the bank or from the spin's win,
// whichever grades higher.
TEST_F(G15Builder, PreviewGradeByTheBankOrTheWin) {
    struct Case {
        int amount, grade;
    };
    const Case cases[] = {{50, 1}, {299, 1}, {300, 2}, {2999, 2}, {3000, 3}, {9999, 3}, {10000, 4}};
    for (const Case& c : cases) {
        for (bool by_bank : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.amount << (by_bank ? " in the bank" : " won"));
            pub_static::freestr.jumsu = by_bank ? c.amount : 0;
            b.cbox.GetJumsu = by_bank ? 0 : c.amount;
            b.cbox.AddJumsu = 0;
            b.cbox.event1kind = -1;
            b.Cbox_YegoSet();
            EXPECT_EQ(b.cbox.yegonum, c.grade);
        }
    }
    EXPECT_EQ(g15_cbox::PreviewGrade(49), 0);
    // Below 50 only the one-in-fifteen shoal.
    int shoals = 0;
    pub_static::freestr.jumsu = 0;
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        engine::Random::seed(seed);
        b.cbox.GetJumsu = 49;
        b.Cbox_YegoSet();
        EXPECT_TRUE(b.cbox.yegonum == 0 || b.cbox.yegonum == 1);
        shoals += b.cbox.yegonum;
    }
    EXPECT_GT(shoals, 300 / 30);
    EXPECT_LT(shoals, 300 / 8);
}

// Every free spin carries 1 to 3 whole wild reels (reel 0 too) and the
// preview 1, and pays only from its bank.
TEST_F(G15Builder, EveryFreeSpinCarriesWholeWildReels) {
    auto& fs = pub_static::freestr;
    pub_static::playstr.freespinsw = true;
    bool reel0 = false;
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        engine::Random::seed(seed);
        fs.su = 6;
        fs.big_point = 2;
        fs.jumsu = 3000;
        build(0);
        if (b.cbox.freespin) continue;  // a retrigger after a cycle of misses
        ASSERT_GE(b.cbox.event1kind, 1);
        ASSERT_LE(b.cbox.event1kind, 3);
        int reels = 0;
        for (int i = 0; i < 5; ++i) {
            const bool wild = b.wild_str[i][0].stat;
            for (int k = 0; k < 4; ++k) {
                EXPECT_EQ(b.wild_str[i][k].stat, wild);
                EXPECT_TRUE(!wild || b.reeldim[i][k] == R_0W);
            }
            reels += wild;
            reel0 = reel0 || (i == 0 && wild);
        }
        EXPECT_EQ(reels, b.cbox.event1kind);
        EXPECT_EQ(b.cbox.yegonum, 1);
        EXPECT_EQ(b.cbox.GetJumsu + fs.jumsu, 3000);
        EXPECT_EQ(b.cbox.AddJumsu, 0);
    }
    EXPECT_TRUE(reel0);
}

// With nothing left to pay a free spin takes its first window that pays
// nothing, in its first cycle; the last spin may pay its whole amount as
// extra win.
TEST_F(G15Builder, FreeSpinsWithNothingToPayTakeAWindowPayingNothing) {
    auto& fs = pub_static::freestr;
    pub_static::playstr.freespinsw = true;
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        engine::Random::seed(seed);
        fs.su = 5;
        fs.big_point = 3;
        fs.jumsu = 0;
        build(0);
        EXPECT_EQ(b.cycles(), 0);
        EXPECT_FALSE(b.fell_back());
        EXPECT_EQ(b.cbox.GetJumsu + b.cbox.AddJumsu, 0);
    }
    fs.su = 1;
    fs.jumsu = 0;
    b.cbox.event1sw = true;
    pub_static::ADDWIN_USE = true;
    EXPECT_TRUE(b.Cbox_Accept(120, 0));
    EXPECT_EQ(b.cbox.GetJumsu, 0);
    EXPECT_EQ(b.cbox.AddJumsu, 120);
}

}  // namespace
