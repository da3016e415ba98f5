// Game t13's builder in strict mode: reel 0's three mystery symbols and the
// magic hand's filled reels, the reveal, the hat event by the target's band
// and the free spins paid out of the bank.
#include <gtest/gtest.h>

#include "engine/random.h"
#include "engine/testing.h"
#include "games/common/reel_tables.h"
#include "games/t13/t13_cbox.h"
#include "session/pub_static.h"
#include "tests/games/play_state.h"

namespace {

using games::R_QB;
using games::R_0W;
constexpr int kRows = 3;

// The builder with its try steps reachable one by one.
class Builder : public t13_cbox {
public:
    // Fills the window from the given stops and runs the magic hand on it.
    bool hand(const std::array<int, 5>& stops) {
        for (int i = 0; i < games::REEL_COUNT; ++i) {
            reelstr()[i].num = stops[size_t(i)];
            Cbox_GetReel3(i);
        }
        std::copy(&reeldim[0][0], &reeldim[0][0] + sizeof reeldim / sizeof(int), &reelattr[0][0]);
        Cbox_TryEvent();
        return CbStr.next_sw;
    }
    void reveal() { Cbox_MysteryChange(); }
};

// A stop of reel i whose three cells show no mystery symbol.
int plain_stop(int i) {
    const auto& strip = (*T13PARA::ROW.tables->D_REEL)[size_t(i)];
    for (int n = 0; n < games::STRIP_LENGTH; ++n) {
        bool any = false;
        for (int k = 0; k < kRows; ++k) any = any || strip[size_t((n + k) % games::STRIP_LENGTH)] == R_QB;
        if (!any) return n;
    }
    return -1;
}

class T13Builder : public gametest::TestModeBuilder<Builder, 25> {
protected:
    // The event's pay is cleared too, as the spin start does.
    void build(int amount) {
        b.cbox.bonusjum = 0;
        TestModeBuilder::build(amount);
    }
    int mystery_cells() const {
        int n = 0;
        for (const auto& reel : b.reeldim)
            for (int r = 0; r < kRows; ++r) n += reel[r] == R_QB;
        return n;
    }
};

TEST_F(T13Builder, TheMagicHandFillsEveryReelShowingAMysterySymbolWhenReelZeroShowsThree) {
    const std::array<int, 5> plain{1, plain_stop(1), plain_stop(2), plain_stop(3), plain_stop(4)};
    // Reel 0 all mystery and no other mystery symbol: the try is refused.
    EXPECT_FALSE(b.hand(plain));
    EXPECT_TRUE(b.cbox.event2sw);

    // Stop 21 on reel 0, reel 2 at 6 with its one mystery symbol in the
    // bottom row: reel 2 becomes three of them, marked on that cell alone.
    std::array<int, 5> stops = plain;
    stops[0] = 21;
    stops[2] = 6;
    EXPECT_TRUE(b.hand(stops));
    for (int r = 0; r < kRows; ++r) {
        EXPECT_EQ(b.reeldim[2][size_t(r)], R_QB);
        EXPECT_TRUE(b.wild_str[2][r].stat);
        EXPECT_EQ(b.wild_str[2][r].reelkind, r == 2 ? R_QB : -1) << "row " << r;
        EXPECT_FALSE(b.wild_str[1][r].stat);
        EXPECT_FALSE(b.wild_str[3][r].stat);
    }
    EXPECT_NE(b.reelattr[2][0], R_QB) << "reelattr keeps the window as it landed";

    // Reel 0 not all mystery: nothing is filled and the try stands.
    stops[0] = plain_stop(0);
    EXPECT_TRUE(b.hand(stops));
    EXPECT_FALSE(b.cbox.event2sw);
    EXPECT_EQ(mystery_cells(), 1);
}

TEST_F(T13Builder, TheRevealTurnsEveryMysterySymbolIntoOneDrawnSymbol) {
    // Seeds until the reveal draws wild: every mystery cell, filled reels
    // included, becomes wild.
    bool wild = false;
    for (uint64_t seed = 1; seed <= 200 && !wild; ++seed) {
        b.hand({21, plain_stop(1), 6, plain_stop(3), plain_stop(4)});
        engine::Random::seed(seed);
        b.reveal();
        ASSERT_TRUE(b.cbox.changeevsw);
        EXPECT_EQ(mystery_cells(), 0);
        for (int i : {0, 2})
            for (int r = 0; r < kRows; ++r) EXPECT_EQ(b.reeldim[i][r], b.cbox.changedsymbol);
        wild = b.cbox.changedsymbol == R_0W;
    }
    EXPECT_TRUE(wild);
    // A window without mystery symbols is left alone.
    b.hand({plain_stop(0), plain_stop(1), plain_stop(2), plain_stop(3), plain_stop(4)});
    b.reveal();
    EXPECT_FALSE(b.cbox.changeevsw);
}

TEST_F(T13Builder, ATargetFromTheSureBandIsNeverPaidByTheLines) {
    const int sure = pub_static::ConvertJumsu(1500);
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::seed(seed);
        pub_static::freestr = {};
        build(sure + 5 * int(seed));
        EXPECT_EQ(pub_static::playstr.jumsu, 0);
        EXPECT_EQ(pub_static::playstr.addjumsu, 0);
        EXPECT_TRUE(b.cbox.event1sw);
        if (b.cbox.freespin) {
            EXPECT_EQ(b.cbox.event1kind, T13EVENT::FREE_SPIN);
            EXPECT_EQ(pub_static::freestr.jumsu, sure + 5 * int(seed));
        } else {
            EXPECT_EQ(b.cbox.bonusjum, sure + 5 * int(seed));
        }
    }
    // Below the lowest band the lines pay it, with no event.
    engine::Random::seed(3);
    build(pub_static::ConvertJumsu(100) - 5);
    EXPECT_FALSE(b.cbox.event1sw);
    EXPECT_EQ(pub_static::playstr.jumsu + pub_static::playstr.addjumsu, pub_static::ConvertJumsu(100) - 5);
}

TEST_F(T13Builder, FreeSpinsPayTheBankOutOnTheBigPointAndTheLastSpin) {
    // A bank of 300: the spins before the big point pay parts of it while
    // it lasts, the big point more than half of what is left, the last the
    // rest; a bank below every line pay is never paid from by a switched
    // spin, and ends as the last spin's extra win.
    for (int bank : {300, 3}) {
        SCOPED_TRACE(bank);
        for (uint64_t seed = 1; seed <= 4; ++seed) {
            engine::Random::seed(seed);
            auto& fs = pub_static::freestr;
            fs = {};
            fs.jumsu = bank;
            fs.big_point = 3;
            pub_static::playstr.freespinsw = true;
            int paid = 0;
            for (int su = 6; su >= 1; --su) {
                fs.su = su;
                const int before = fs.jumsu;
                build(0);
                const int got = pub_static::playstr.jumsu + pub_static::playstr.addjumsu;
                EXPECT_EQ(before - fs.jumsu, got) << "spin " << su;
                EXPECT_FALSE(b.cbox.freespin) << "no retrigger";
                if (su > 3 && before == 0) {
                    EXPECT_EQ(got, 0);
                }
                paid += got;
            }
            EXPECT_EQ(paid, bank);
            EXPECT_EQ(fs.jumsu, 0);
        }
    }
}

}  // namespace
