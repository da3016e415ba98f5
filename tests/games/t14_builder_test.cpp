// Game t14's builder in strict mode: the respin event's forced reel 4 and
// its carried rest, a respin's target and the award of a long sequence, no
// mystery symbol on reel 4 without the event, and the free-spin change.
#include <gtest/gtest.h>

#include "engine/random.h"
#include "engine/testing.h"
#include "games/common/reel_tables.h"
#include "games/t14/t14_cbox.h"
#include "session/pub_static.h"
#include "tests/games/play_state.h"

namespace {

using games::R_0W;
using games::R_QB;
// The tests drive the builder through the shared static play state: each seeds the random
// generator, sets up playstr (and freestr for free spins), calls build() and reads back both the
// window and the amounts. Two views of the window matter: reelattr keeps the symbol a cell shows,
// while reeldim holds what it counts as, so a changed mystery cell is R_QB in the first and R_0W
// in the second. Because the state outlives a build, the loops set the switches and carried
// amounts again for every seed.
constexpr int kRows = 3;

class T14Builder : public gametest::TestModeBuilder<gametest::ForcedEvent<t14_cbox>, 30> {
protected:
    // Reads reelattr because a free-spin change overwrites the mystery symbol with a wild in
    // reeldim, where this search would miss it.
    bool reel4_mystery() const {
        for (int r = 0; r < kRows; ++r)
            if (b.reelattr[4][r] == R_QB) return true;
        return false;
    }
};

TEST_F(T14Builder, ARespinEventPaysPartOfItsTargetAndCarriesTheRest) {
    auto& ps = pub_static::playstr;
    b.forced = T14EVENT::RESPIN;
    int built = 0;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        engine::Random::seed(seed);
        ps.respin_sw = false;
        build(300);
        // A target of 300 may draw a free-spin award, which takes no event.
        if (b.cbox.freespin) continue;
        ++built;
        ASSERT_TRUE(b.cbox.event1sw) << "no drop for a target of 300";
        EXPECT_TRUE(reel4_mystery()) << "reel 4 shows its mystery symbol";
        EXPECT_GT(ps.jumsu, 0);
        EXPECT_LE(ps.jumsu, 300);
        EXPECT_EQ(ps.addjumsu, 0);
        // What the drop does not pay must be carried whole: a drop paying 120 leaves 180 here,
        // with none of it turned into extra win.
        EXPECT_EQ(ps.respin_jum_temp, 300 - ps.jumsu);
    }
    // Skipped award seeds check nothing, so more than half of the 40 must have reached the
    // assertions.
    EXPECT_GT(built, 20);
    // The respin takes the carried amount and counts itself.
    b.forced = 0;
    ps.respin_sw = true;
    ps.respin_jum_temp = 280;
    ps.respin_count = 0;
    engine::Random::seed(5);
    // The 999 is a decoy: the spin amount checked next must be the carried 280, which shows that a
    // respin ignores the ordinary target.
    build(999);
    EXPECT_EQ(b.spin_amount(), 280);
    EXPECT_EQ(ps.respin_count, 1);
    // Holds in both directions: a respin without a new event empties the carry, and one that draws
    // another event must leave something for the next respin.
    EXPECT_EQ(ps.respin_jum_temp == 0, !b.cbox.event1sw);
}

TEST_F(T14Builder, APaidSpinWithoutTheEventNeverShowsReelFoursMysterySymbol) {
    auto& ps = pub_static::playstr;
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        engine::Random::seed(seed);
        ps.respin_sw = false;
        // The targets cycle through 50, 100, 150 and 0, so losing spins are covered as well.
        build(int(seed % 4) * 50);
        if (b.cbox.event1sw || b.cbox.freespin) continue;
        EXPECT_FALSE(reel4_mystery()) << "seed " << seed;
        EXPECT_EQ(ps.jumsu + ps.addjumsu, int(seed % 4) * 50);
    }
}

TEST_F(T14Builder, TheFifthRespinWithALargeCarryIsAnAward) {
    auto& ps = pub_static::playstr;
    for (uint64_t seed = 1; seed <= 10; ++seed) {
        engine::Random::seed(seed);
        pub_static::freestr = {};
        ps.respin_sw = true;
        // Four respins are already counted, which makes this build the fifth.
        ps.respin_count = 4;
        ps.respin_jum_temp = pub_static::ConvertJumsu(300);
        build(0);
        EXPECT_TRUE(b.cbox.freespin) << "seed " << seed;
        EXPECT_EQ(b.cbox.freesu, 3);
        // The award may pay part of the carry on its own spin; that part and the free-spin bank
        // must add up to the full carry.
        EXPECT_EQ(pub_static::freestr.jumsu + ps.jumsu, pub_static::ConvertJumsu(300));
    }
}

TEST_F(T14Builder, AFreeSpinChangeTurnsReelFoursMysteryAndOneSymbolWild) {
    auto& ps = pub_static::playstr;
    auto& fs = pub_static::freestr;
    int changed = 0;
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        engine::Random::seed(seed);
        fs = {};
        ps.freespinsw = true;
        fs.su = 1;
        fs.big_point = 3;
        fs.jumsu = pub_static::ConvertJumsu(200);
        build(0);
        // Only a window with a mystery symbol on reel 4 makes the change, so other seeds are
        // passed over and the final count proves that some were checked.
        if (!reel4_mystery()) continue;
        ++changed;
        EXPECT_EQ(b.cbox.event1kind, T14EVENT::FREE_CHANGE);
        const int s = b.cbox.changedsymbol;
        EXPECT_TRUE(s >= 0 && s < R_0W);
        for (int i = 0; i < 5; ++i)
            for (int r = 0; r < kRows; ++r) {
                if (b.reelattr[i][r] == s || b.reelattr[i][r] == R_QB) {
                    EXPECT_EQ(b.reeldim[i][r], R_0W);
                }
                // No cell may still count as a mystery symbol once the change is done, whichever
                // reel it is on.
                EXPECT_NE(b.reeldim[i][r], R_QB);
            }
    }
    EXPECT_GT(changed, 0);
}

}  // namespace
