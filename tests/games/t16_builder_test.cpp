// Game t16's builder on its own: the event spin's forced reel 0 and its held
// cells, the reel-0 rule without the event, the refused full hold, the
// zero-win event, the respin's acceptance by situation and its bounded
// search, and the show rule of a free spin with an event.
#include <gtest/gtest.h>

#include "engine/random.h"
#include "games/t16/t16_cbox.h"
#include "session/pub_static.h"
#include "tests/games/play_state.h"

namespace {

using games::R_0W;
using games::R_QB;
// An event spin has two stages on the same builder: build() lays the first window and marks the
// held cells in wild_str, then Cbox_RespinCbox() redraws the rest and settles the amounts in
// GetJumsu and AddJumsu. A respin test must therefore build first and copy whatever the respin
// will overwrite. The two table tests skip the drawing: they set the free-spin state by hand and
// call the acceptance methods directly with a target and a window's pay.
constexpr int kRows = 3;

// The builder with the event on every base-game spin when `force` is set,
// and, while `fill_all` holds, every try's window drawn as symbol 0 alone.
class Builder : public t16_cbox {
public:
    bool force = false;
    int fill_all = 0;
    int filled = 0;
    using t16_cbox::Cbox_Accept;

protected:
    // Runs the game's own choice first and adds the event on top, whatever the amount, zero
    // included. An award is left without one.
    void CboxEventSet() override {
        t16_cbox::CboxEventSet();
        if (!force || cbox.freespin) return;
        cbox.event1sw = true;
        cbox.event1kind = T16EVENT::HOLD_AND_RESPIN;
    }
    // Symbol 0 is holdable, so a window filled with it holds all 15 cells. The count is not reset
    // between builds, so the filling stops for good once fill_all tries have been used.
    void Cbox_TryFilled() override {
        if (filled >= fill_all) return;
        ++filled;
        for (auto& reel : reeldim)
            for (int j = 0; j < kRows; ++j) reel[j] = 0;
    }
};

class T16Builder : public gametest::BuilderAlone<Builder> {
protected:
    int held() const {
        int n = 0;
        for (const auto& reel : b.wild_str)
            for (int j = 0; j < kRows; ++j) n += reel[j].stat;
        return n;
    }
};

TEST_F(T16Builder, AnEventSpinHoldsReel0sThreeZerosAndTheRespinKeepsThem) {
    b.force = true;
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::seed(seed);
        // Odd seeds ask for nothing and even ones for 60, so the holding rule is checked on losing
        // and winning events alike.
        build(seed % 2 ? 0 : 60);
        ASSERT_TRUE(b.cbox.event1sw);
        EXPECT_EQ(b.reelstr()[0].num, t16_cbox::kEventStop);
        EXPECT_EQ(b.cbox.evsymbol_kind1, 0);
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < kRows; ++j) {
                // The held symbol, wilds and mystery symbols all stay. On the first layout every
                // held cell is new, so act must agree with stat; after a respin the two differ.
                const bool hold = b.reelattr[i][j] == 0 || b.reelattr[i][j] == R_0W || b.reelattr[i][j] == R_QB;
                EXPECT_EQ(b.wild_str[i][j].stat, hold) << i << "," << j;
                EXPECT_EQ(b.wild_str[i][j].act, hold);
            }
        // At least one of the 15 cells must stay free, or the respin would have nothing to redraw.
        EXPECT_LT(held(), 15);
        b.Cbox_RespinCbox();
        EXPECT_EQ(b.reelstr()[0].num, t16_cbox::kEventStop) << "reel 0 never respins";
        for (int j = 0; j < kRows; ++j) EXPECT_EQ(b.reelattr[0][j], 0);
    }
}

TEST_F(T16Builder, AnEventDroppedAfterItsTriesLeavesNoCellHeld) {
    // No event window pays 30000: every held try is refused until the drop,
    // and the plain layout taken then holds nothing.
    b.force = true;
    int dropped = 0;
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::seed(seed);
        build(30000);
        // A seed that still has its event says nothing about the drop; the count after the loop
        // makes sure that at least one did drop it.
        if (b.cbox.event1sw) continue;
        ++dropped;
        EXPECT_EQ(held(), 0);
    }
    EXPECT_GT(dropped, 0);
}

TEST_F(T16Builder, TheRecordedUpgradeIsTheOneTheRespunHeldCellsShow) {
    b.force = true;
    int redrawn = 0;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::seed(seed);
        b.record = {};
        build(60);
        if (!b.cbox.event1sw || !b.cbox.changeevsw) continue;
        // The fact is written from the first layout and must be read before the respin, which
        // replaces it with its own upgrade.
        b.NoteRecord();
        const int first = b.record.facts["upgrade"];
        b.Cbox_RespinCbox();
        // Reel 0 holds three of the held symbol, which show the upgrade.
        for (int j = 0; j < kRows; ++j) EXPECT_EQ(b.record.facts["upgrade"], b.reeldim[0][j]);
        // A respin may draw the same upgrade again by chance, so a single seed proves nothing; one
        // difference over all the seeds is enough.
        redrawn += first != b.reeldim[0][0];
    }
    EXPECT_GT(redrawn, 0) << "the respin draws its own upgrade";
}

TEST_F(T16Builder, WithoutTheEventReel0NeverShowsOneSymbolThreeTimes) {
    for (int k = 0; k < 300; ++k) {
        // Every third build asks for nothing, the others for up to 180, so the rule is tried on
        // both losing and winning windows.
        build(k % 3 == 0 ? 0 : 30 * (k % 7));
        if (b.cbox.event1sw) continue;
        EXPECT_FALSE(b.reeldim[0][0] == b.reeldim[0][1] && b.reeldim[0][1] == b.reeldim[0][2]) << "build " << k;
    }
}

TEST_F(T16Builder, AFirstLayoutHoldingEveryCellIsRefused) {
    b.force = true;
    b.fill_all = 50;
    build(0);
    // Each filled try must be refused for the next to be filled, so reaching 50 shows that none
    // was taken. The event itself has to survive those refusals.
    EXPECT_GE(b.filled, 50) << "the all-held tries went by";
    ASSERT_TRUE(b.cbox.event1sw);
    EXPECT_LT(held(), 15);
}

TEST_F(T16Builder, AZeroWinEventHasNoUpgradeAndItsRespinPaysNothing) {
    b.force = true;
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        engine::Random::seed(seed);
        build(0);
        EXPECT_FALSE(b.cbox.changeevsw);
        b.Cbox_RespinCbox();
        EXPECT_EQ(b.cbox.GetJumsu, 0);
        EXPECT_EQ(b.cbox.AddJumsu, 0);
        EXPECT_FALSE(b.cbox.changeevsw);
    }
}

TEST_F(T16Builder, TheRespinAcceptsBySituation) {
    struct Case {
        const char* name;
        bool free;
        // Counted after this spin, so 0 means the last one; the show-rule table further down
        // counts before the spin, where the last one is 1.
        int su;  // free spins left after this one
        // The amount to pay, what the respun window pays, and the number of the try.
        int jumsu, r, cnt;
        bool taken;
        int get, add, bank;  // bank: what it gains
    };
    // With 90 to pay and spins left, a window must pay from 90 / 3 = 30 up to 90; paying 30 banks
    // the other 60 for later spins. The last free spin has no later one, so paying 40 turns the
    // other 50 into extra win. In the base game 100 must be met exactly until try 8000, after
    // which 70 is enough with 30 as extra win, while 65 is still refused.
    const Case cases[] = {
        {"free, spins left: a third", true, 3, 90, 30, 1, true, 30, 0, 60},
        {"free, spins left: all", true, 3, 90, 90, 1, true, 90, 0, 0},
        {"free, spins left: below a third", true, 3, 90, 25, 1, false, 0, 0, 0},
        {"free, spins left: above", true, 3, 90, 95, 1, false, 0, 0, 0},
        {"free, last spin: the rest as extra win", true, 0, 90, 40, 1, true, 40, 50, 0},
        {"base: exactly", false, 0, 100, 100, 1, true, 100, 0, 0},
        {"base: 70 before try 8000", false, 0, 100, 70, 7999, false, 0, 0, 0},
        {"base: 70 from try 8000", false, 0, 100, 70, 8000, true, 70, 30, 0},
        {"base: 65 from try 8000", false, 0, 100, 65, 8000, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pub_static::playstr.freespinsw = c.free;
        pub_static::freestr.su = c.su;
        // The bank starts empty, so what it holds after the call is exactly what the case added.
        pub_static::freestr.jumsu = 0;
        b.cbox.GetJumsu = b.cbox.AddJumsu = 0;
        EXPECT_EQ(b.Cbox_Respin_WinCheck(c.jumsu, c.r, c.cnt), c.taken);
        if (!c.taken) continue;
        EXPECT_EQ(b.cbox.GetJumsu, c.get);
        EXPECT_EQ(b.cbox.AddJumsu, c.add);
        EXPECT_EQ(pub_static::freestr.jumsu, c.bank);
    }
}

TEST_F(T16Builder, ASpentRespinSearchStillPaysTheAmountExactly) {
    b.force = true;
    // No line win pays 1 to 3 points: the respin cannot meet 3 and settles.
    for (uint64_t seed = 1; seed <= 5; ++seed) {
        engine::Random::seed(seed);
        build(0);
        b.cbox.GetJumsu = 0;
        // The 3 points are set after a build for 0, so the respin starts from a layout that won
        // nothing and has to find the amount itself.
        b.cbox.AddJumsu = 3;
        b.Cbox_RespinCbox();
        // The sum alone would also accept a negative line win balanced by a larger extra win, such
        // as -2 and 5.
        EXPECT_GE(b.cbox.GetJumsu, 0);
        EXPECT_EQ(b.cbox.GetJumsu + b.cbox.AddJumsu, 3);
    }
}

TEST_F(T16Builder, ANewlyLandedHoldableCellIsHeldAndMarked) {
    b.force = true;
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        engine::Random::seed(seed);
        build(0);
        // The respin changes wild_str in place, so the cells held earlier have to be copied first
        // to tell them from new ones.
        bool before[5][kRows];
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < kRows; ++j) before[i][j] = b.wild_str[i][j].stat;
        b.Cbox_RespinCbox();
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < kRows; ++j) {
                const WILD_STR& c = b.wild_str[i][j];
                if (before[i][j]) {
                    EXPECT_TRUE(c.stat);
                    // act marks only the cells that landed in the latest draw; an older one keeps
                    // stat and loses act.
                    EXPECT_FALSE(c.act) << "held before: not marked again";
                    continue;
                }
                const int k = b.reelattr[i][j];
                const bool hold = k == 0 || k == R_0W || k == R_QB;
                EXPECT_EQ(c.stat, hold) << i << "," << j;
                EXPECT_EQ(c.act, hold);
            }
    }
}

TEST_F(T16Builder, AFreeSpinWithTheEventFollowsTheShowRule) {
    struct Case {
        const char* name;
        int bank;
        bool win_sw;
        int su;  // before this spin
        int target, r;
        bool taken;
        int get, add, bank_after;
    };
    // With 200 banked and win_sw set, a window paying 60 is taken and leaves 140, and an empty one
    // is refused; without win_sw only an empty one will do. With no bank the spin's own 100
    // counts: paying 40 banks the other 60, or gives it as extra win when su is 1, the last spin.
    const Case cases[] = {
        {"bank, switched: a part", 200, true, 5, 0, 60, true, 60, 0, 140},
        {"bank, switched: nothing refused", 200, true, 5, 0, 0, false, 0, 0, 200},
        {"bank, not switched: nothing", 200, false, 5, 0, 0, true, 0, 0, 200},
        {"bank, not switched: a win refused", 200, false, 5, 0, 60, false, 0, 0, 200},
        {"no bank, own amount: the rest back", 0, false, 5, 100, 40, true, 40, 0, 60},
        {"no bank, own amount, last spin: extra win", 0, false, 1, 100, 40, true, 40, 60, 0},
        {"no bank, no amount: nothing", 0, false, 5, 0, 0, true, 0, 0, 0},
        {"no bank, no amount: a win refused", 0, false, 5, 0, 20, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pub_static::playstr.freespinsw = true;
        pub_static::freestr.jumsu = c.bank;
        pub_static::freestr.win_sw = c.win_sw;
        pub_static::freestr.su = c.su;
        // A fresh box for each case keeps the amounts of the previous one out of the check; the
        // event must then be switched on again, since this rule is for spins that carry one.
        b.cbox = CBOX_STR{};
        b.cbox.event1sw = true;
        EXPECT_EQ(b.Cbox_Accept(c.target, c.r), c.taken);
        if (!c.taken) continue;
        EXPECT_EQ(b.cbox.GetJumsu, c.get);
        EXPECT_EQ(b.cbox.AddJumsu, c.add);
        EXPECT_EQ(pub_static::freestr.jumsu, c.bank_after);
    }
}

}  // namespace
