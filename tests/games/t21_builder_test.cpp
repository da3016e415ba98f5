// Game t21's builder in strict mode, without its scene: reel 0's three
// mystery symbols only under the show, the held cells, the reveal symbol of
// every try, the award from 40000 up, and the two respin searches keeping
// the spin's amount (in free spins at least a third of it, the rest back to
// the bank after the second), or the previous layout when none fits.
#include <gtest/gtest.h>

#include "engine/random.h"
#include "engine/testing.h"
#include "games/t21/t21_cbox.h"
#include "session/pub_static.h"
#include "tests/games/play_state.h"
#include "tests/games/reference_scorer.h"

namespace {

using games::R_0W;
using games::R_QB;

// The builder with the show on every spin that may carry one, and no award.
class Builder : public t21_cbox {
public:
    bool force_show = false;

protected:
    void Cbox_BonusAndJumsuSet() override {
        if (!force_show) t21_cbox::Cbox_BonusAndJumsuSet();
    }
    void CboxEventSet() override {
        t21_cbox::CboxEventSet();
        if (!force_show || cbox.freespin) return;
        cbox.event1sw = true;
        cbox.event1kind = T21EVENT::HOLD_RESPIN;
    }
};

class T21Builder : public ::testing::Test {
protected:
    void SetUp() override {
        games::testing::reset_play_state(25);
        engine::Random::seed(21);
    }
    void TearDown() override { pub_static::reset_run(); }

    void build(int amount) {
        games::clear_spin_decisions(b.cbox);
        pub_static::stgs.iPlayWin = amount;
        b.Cbox();
    }
    int held() const {
        int n = 0;
        for (const auto& reel : b.wild_str)
            for (int r = 0; r < 3; ++r) n += reel[r].stat;
        return n;
    }
    // The window scores what the lines say and every held cell shows its
    // code (a held mystery symbol the reveal symbol).
    void expect_consistent_window() const {
        EXPECT_EQ(pub_static::ConvertJumsu(games::testing::reference_score(b.tables(), b.reeldim).raw), gametest::line_pay(b));
        EXPECT_EQ(gametest::line_pay(b), b.cbox.GetJumsu);
        for (int i = 0; i < 5; ++i)
            for (int r = 0; r < 3; ++r) {
                const WILD_STR& w = b.wild_str[i][r];
                EXPECT_NE(b.reeldim[i][r], R_QB);
                if (w.stat) {
                    EXPECT_EQ(b.reeldim[i][r], w.reelkind == R_QB ? b.cbox.changedsymbol : R_0W);
                }
            }
    }

    engine::testing::StrictScope strict;
    Builder b;
};

TEST_F(T21Builder, ReelZeroShowsThreeMysterySymbolsOnlyUnderTheShow) {
    for (int k = 0; k < 3000; ++k) {
        build(k % 3 == 0 ? 0 : 25 * (k % 7));
        if (b.cbox.event1sw) continue;
        const int num = b.reelstr()[0].num;
        ASSERT_TRUE(num != 41 && num != 63 && num != 88) << "build " << k;
    }
    b.force_show = true;
    for (int amount : {0, 50, 400}) {
        SCOPED_TRACE(amount);
        build(amount);
        ASSERT_TRUE(b.cbox.event1sw);
        EXPECT_TRUE(b.reelstr()[0].num == 41 || b.reelstr()[0].num == 63);
        EXPECT_LT(held(), 15);
        for (int i = 0; i < 5; ++i)
            for (int r = 0; r < 3; ++r) {
                const int drawn = b.reelattr[i][r];
                EXPECT_EQ(b.wild_str[i][r].stat, drawn == R_QB || drawn == R_0W);
            }
        EXPECT_EQ(b.cbox.GetJumsu + b.cbox.AddJumsu, amount);
        expect_consistent_window();
    }
}

TEST_F(T21Builder, EveryMysterySymbolRevealsTheTrysSymbol) {
    bool seen = false;
    for (int k = 0; k < 200; ++k) {
        build(25 * (k % 5));
        bool any = false;
        for (int i = 0; i < 5; ++i)
            for (int r = 0; r < 3; ++r)
                if (b.reelattr[i][r] == R_QB) {
                    any = true;
                    EXPECT_EQ(b.reeldim[i][r], b.cbox.changedsymbol);
                }
        EXPECT_EQ(b.cbox.changeevsw, any);
        seen = seen || any;
    }
    EXPECT_TRUE(seen);
    // Under the show in free spins with a large bank, 4 to 10 only.
    b.force_show = true;
    pub_static::playstr.freespinsw = true;
    int large = 0;
    for (int k = 0; k < 30; ++k) {
        pub_static::freestr.su = 5;
        pub_static::freestr.big_point = 3;
        pub_static::freestr.jumsu = 8000;
        build(0);
        if (!b.cbox.event1sw) continue;
        EXPECT_GE(b.cbox.changedsymbol, 4);
        ++large;
    }
    EXPECT_GE(large, 25);
}

TEST_F(T21Builder, AWinFrom40000UpIsAlwaysAnAward) {
    for (int k = 0; k < 20; ++k) {
        // The band's table is drawn first all the same: the big point is the
        // build's second draw.
        engine::Random::seed(uint64_t(k) + 1);
        engine::Random::Range(0, 10);
        const int big_point = engine::Random::Range(2, 5);
        engine::Random::seed(uint64_t(k) + 1);
        build(40000 + 25 * k);
        EXPECT_TRUE(b.cbox.freespin);
        EXPECT_EQ(b.search_notes().award, games::AwardFrom::always);
        EXPECT_EQ(pub_static::freestr.big_point, big_point);
        EXPECT_EQ(b.cbox.freesu, 3);
        EXPECT_EQ(pub_static::freestr.jumsu + b.cbox.GetJumsu, 40000 + 25 * k);
    }
}

TEST_F(T21Builder, TheRespinsKeepTheAmountAndTheHeldCells) {
    b.force_show = true;
    for (int amount : {0, 100, 750}) {
        SCOPED_TRACE(amount);
        build(amount);
        ASSERT_TRUE(b.cbox.event1sw);
        for (int spin = 1; spin <= 2; ++spin) {
            WILD_STR before[5][games::MAX_ROWS];
            std::copy(&b.wild_str[0][0], &b.wild_str[0][0] + 5 * games::MAX_ROWS, &before[0][0]);
            ASSERT_TRUE(b.Cbox_RespinCbox(spin));
            EXPECT_EQ(b.cbox.GetJumsu + b.cbox.AddJumsu, amount);
            if (spin == 1) {
                EXPECT_LT(held(), 15);
            }
            for (int i = 0; i < 5; ++i)
                for (int r = 0; r < 3; ++r)
                    if (before[i][r].stat) {
                        EXPECT_TRUE(b.wild_str[i][r].stat);
                        EXPECT_EQ(b.wild_str[i][r].reelkind, before[i][r].reelkind);
                    }
            expect_consistent_window();
        }
    }
}

// Over many shows, paid and free: a cell held in the first layout ends on
// its held code, a held wild on the wild and a held mystery symbol on the
// last respin's reveal symbol, whatever the respins draw under it; a reel
// held whole is never drawn again.
TEST_F(T21Builder, HeldCellsEndOnTheirCodesAndWhollyHeldReelsKeepTheirStops) {
    b.force_show = true;
    auto& fs = pub_static::freestr;
    int shows = 0, held_wilds = 0, held_mystery = 0, whole_reels = 0;
    for (bool free : {false, true}) {
        for (int k = 0; k < 150; ++k) {
            SCOPED_TRACE(::testing::Message() << (free ? "free" : "paid") << " show " << k);
            engine::Random::seed(uint64_t(1000 + k));
            pub_static::playstr.freespinsw = free;
            if (free) {
                fs.su = 4;
                fs.big_point = 4;  // the pay-out spin
                fs.jumsu = 25 * (k % 40);
            }
            build(free ? 0 : 25 * (k % 30));
            if (!b.cbox.event1sw || b.cbox.freespin) continue;
            ++shows;
            WILD_STR first[5][games::MAX_ROWS];
            std::copy(&b.wild_str[0][0], &b.wild_str[0][0] + 5 * games::MAX_ROWS, &first[0][0]);
            for (int spin = 1; spin <= 2; ++spin) {
                int stops[5];
                bool whole[5];
                for (int i = 0; i < 5; ++i) {
                    stops[i] = b.reelstr()[i].num;
                    whole[i] = b.wild_str[i][0].stat && b.wild_str[i][1].stat && b.wild_str[i][2].stat;
                }
                b.Cbox_RespinCbox(spin);
                for (int i = 0; i < 5; ++i) {
                    if (!whole[i]) continue;
                    whole_reels += spin == 2;
                    EXPECT_EQ(b.reelstr()[i].num, stops[i]) << "reel " << i << " respin " << spin;
                }
            }
            for (int i = 0; i < 5; ++i)
                for (int r = 0; r < 3; ++r) {
                    if (!first[i][r].stat) continue;
                    const bool wild = first[i][r].reelkind == R_0W;
                    held_wilds += wild;
                    held_mystery += !wild;
                    EXPECT_TRUE(b.wild_str[i][r].stat);
                    EXPECT_EQ(b.wild_str[i][r].reelkind, first[i][r].reelkind);
                    EXPECT_EQ(b.reeldim[i][r], wild ? R_0W : b.cbox.changedsymbol) << "cell " << i << "," << r;
                }
        }
    }
    pub_static::playstr.freespinsw = false;
    EXPECT_GE(shows, 250);
    EXPECT_GT(held_wilds, 0);
    EXPECT_GT(held_mystery, 0);
    EXPECT_GT(whole_reels, 0);
}

TEST_F(T21Builder, FreeSpinRespinsPayAThirdAtLeastAndGiveTheRestBack) {
    b.force_show = true;
    auto& fs = pub_static::freestr;
    pub_static::playstr.freespinsw = true;
    int shows = 0;
    for (int k = 0; k < 10; ++k) {
        fs.su = 1;  // the pay-out spin, not the last once counted down
        fs.big_point = 1;
        fs.jumsu = 600;
        build(0);
        if (!b.cbox.event1sw || b.cbox.freespin) continue;
        fs.su = 3;
        const int amount = b.cbox.GetJumsu + b.cbox.AddJumsu;
        const int bank = fs.jumsu;
        ASSERT_TRUE(b.Cbox_RespinCbox(1));
        EXPECT_GE(b.cbox.GetJumsu, amount / 3);
        EXPECT_EQ(b.cbox.GetJumsu + b.cbox.AddJumsu, amount);
        ASSERT_TRUE(b.Cbox_RespinCbox(2));
        EXPECT_GE(b.cbox.GetJumsu, amount / 3);
        EXPECT_EQ(b.cbox.AddJumsu, 0);
        EXPECT_EQ(b.cbox.GetJumsu + (fs.jumsu - bank), amount) << "the rest goes back to the bank";
        ++shows;
    }
    EXPECT_GE(shows, 8);
}

TEST_F(T21Builder, ARespinWithoutAFittingLayoutKeepsThePreviousOne) {
    b.force_show = true;
    build(100);
    ASSERT_TRUE(b.cbox.event1sw);
    // An amount no line win meets: the respin keeps the layout it had.
    b.cbox.GetJumsu = 3;
    b.cbox.AddJumsu = 0;
    int stops[5], window[5][games::MAX_ROWS];
    for (int i = 0; i < 5; ++i) stops[i] = b.reelstr()[i].num;
    std::copy(&b.reeldim[0][0], &b.reeldim[0][0] + 5 * games::MAX_ROWS, &window[0][0]);
    EXPECT_FALSE(b.Cbox_RespinCbox(1));
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(b.reelstr()[i].num, stops[i]);
        for (int r = 0; r < 3; ++r) EXPECT_EQ(b.reeldim[i][r], window[i][r]);
    }
    EXPECT_EQ(b.cbox.GetJumsu, 3);
}

}  // namespace
