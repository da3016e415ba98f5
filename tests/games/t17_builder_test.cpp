// Game t17's builder in strict mode, without its scene: the event choice by
// band, the coin event's window, the look of a coin event refused without
// one, the free-spin mystery rule, a dropped event paid as lines and extra
// win, and the coin split.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/random.h"
#include "engine/testing.h"
#include "games/t17/t17_cbox.h"
#include "games/t17/t17_shows.h"
#include "session/pub_static.h"
#include "tests/games/play_state.h"
#include "tests/games/reference_scorer.h"

namespace {

using games::R_0W;
using games::R_QB;

// The builder with its event decision reachable, and an event of a chosen
// kind on every base-game spin that may carry one (0: its own choice).
class Builder : public t17_cbox {
public:
    int forced = 0;
    // The event decision alone for the target `amount`.
    bool decide(int amount, bool award = false) {
        games::clear_spin_decisions(cbox);
        cbox.GetJumsu = amount;
        cbox.freespin = award;
        t17_cbox::CboxEventSet();
        return cbox.event1sw;
    }

protected:
    void CboxEventSet() override {
        t17_cbox::CboxEventSet();
        if (forced == 0 || cbox.freespin || pub_static::playstr.freespinsw || cbox.GetJumsu + cbox.bonusjum <= 0)
            return;
        if (!cbox.event1sw) {
            cbox.bonusjum = cbox.GetJumsu;
            cbox.GetJumsu = 0;
        }
        cbox.event1sw = true;
        cbox.event1kind = forced;
    }
};

class T17Builder : public ::testing::Test {
protected:
    void SetUp() override {
        games::testing::reset_play_state(25);
        engine::Random::seed(17);
    }
    void TearDown() override { pub_static::reset_run(); }

    void build(int amount) {
        games::clear_spin_decisions(b.cbox);
        pub_static::stgs.iPlayWin = amount;
        b.Cbox();
    }
    int cells_of(int kind, bool attr = false) const {
        int n = 0;
        for (int i = 0; i < 5; ++i)
            for (int r = 0; r < 3; ++r) n += (attr ? b.reelattr : b.reeldim)[i][r] == kind;
        return n;
    }

    engine::testing::StrictScope strict;
    Builder b;
};

TEST_F(T17Builder, EventsStandByTheTargetsBand) {
    struct Case {
        int amount;
        bool ever;            // an event comes on some draws
        bool always;          // on every draw
        std::set<int> kinds;  // the kinds it takes
    };
    const Case cases[] = {
        {0, false, false, {}},
        {55, false, false, {}},
        {60, true, false, {T17EVENT::COIN}},
        {95, true, false, {T17EVENT::COIN}},
        {100, true, false, {T17EVENT::COIN, T17EVENT::SAFE}},
        {1000, true, false, {T17EVENT::COIN, T17EVENT::SAFE}},
        {1500, true, true, {T17EVENT::COIN, T17EVENT::SAFE}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        int events = 0;
        std::set<int> kinds;
        for (int k = 0; k < 400; ++k) {
            if (!b.decide(c.amount)) continue;
            ++events;
            kinds.insert(b.cbox.event1kind);
            EXPECT_EQ(b.cbox.bonusjum, c.amount) << "the event takes the whole amount";
            EXPECT_EQ(b.cbox.GetJumsu, 0);
        }
        EXPECT_EQ(events > 0, c.ever);
        EXPECT_EQ(events == 400, c.always);
        EXPECT_EQ(kinds, c.kinds);
    }
    // Never on an award, never in free spins.
    EXPECT_FALSE(b.decide(2000, true));
    pub_static::playstr.freespinsw = true;
    pub_static::freestr.win_sw = true;
    for (int k = 0; k < 50; ++k) EXPECT_FALSE(b.decide(2000));
}

TEST_F(T17Builder, ACoinEventLandsReelZeroOnThreeMysterySymbolsOfNineOrMore) {
    b.forced = T17EVENT::COIN;
    int shown = 0;
    for (int amount : {60, 75, 100, 400, 1500, 5000}) {
        SCOPED_TRACE(amount);
        for (int k = 0; k < 20; ++k) {
            build(amount);
            if (b.cbox.freespin) continue;  // the amount went into an award
            ASSERT_TRUE(b.cbox.event1sw);
            const int num = b.reelstr()[0].num;
            EXPECT_TRUE(num == 1 || num == 21) << num;
            const int coins = cells_of(R_QB);
            EXPECT_GE(coins, 9);
            EXPECT_LE(coins * 5, amount) << "no coin shows more than is paid";
            int marked = 0;
            for (int i = 0; i < 5; ++i)
                for (int r = 0; r < 3; ++r) {
                    marked += b.wild_str[i][r].stat;
                    EXPECT_EQ(b.wild_str[i][r].stat, b.reeldim[i][r] == R_QB);
                }
            EXPECT_EQ(marked, coins);
            EXPECT_EQ(gametest::line_pay(b), 0);
            EXPECT_EQ(b.cbox.bonusjum, amount);
            EXPECT_EQ(pub_static::playstr.jumsu + pub_static::playstr.addjumsu, 0) << "the show pays, not the reels";
            ++shown;
        }
    }
    EXPECT_GT(shown, 60);
}

TEST_F(T17Builder, ASpinWithoutEventNeverLooksLikeACoinEvent) {
    // Reel 0 full of mystery symbols with nine or more in the window shows
    // up about once in two thousand windows without the rule.
    for (int k = 0; k < 20000; ++k) {
        build(k % 2 ? 0 : 25);
        ASSERT_FALSE(b.cbox.event1sw);
        const bool reel0_full = b.reeldim[0][0] == R_QB && b.reeldim[0][1] == R_QB && b.reeldim[0][2] == R_QB;
        ASSERT_FALSE(reel0_full && cells_of(R_QB) >= 9) << "build " << k;
    }
}

TEST_F(T17Builder, FreeSpinsScoreReelZerosMysterySymbolsAsWildsAndTheOthersAsOneOfReelZero) {
    auto& fs = pub_static::freestr;
    pub_static::playstr.freespinsw = true;
    int revealed = 0, plain = 0;
    for (int k = 0; k < 300; ++k) {
        fs.su = 5;
        fs.big_point = 3;
        fs.jumsu = 400;
        build(0);
        if (b.cbox.freespin) continue;  // a retrigger
        // The drawn window keeps the mystery symbols of reels 1-4 only.
        for (int r = 0; r < 3; ++r) EXPECT_NE(b.reelattr[0][r], R_QB);
        EXPECT_EQ(cells_of(R_QB), 0) << "none is scored as itself";
        bool any = false;
        for (int i = 0; i < 5; ++i)
            for (int r = 0; r < 3; ++r) {
                const int strip = (*b.tables().D_REEL)[size_t(i)][size_t(b.reelloc[i][r])];
                if (i == 0 && strip == R_QB) {
                    EXPECT_EQ(b.reeldim[i][r], R_0W);
                }
                if (i > 0 && strip == R_QB) {
                    any = true;
                    EXPECT_EQ(b.reelattr[i][r], R_QB);
                    EXPECT_EQ(b.reeldim[i][r], b.cbox.changedsymbol);
                }
            }
        EXPECT_EQ(b.cbox.changeevsw, any);
        const bool from_reel0 = b.cbox.changedsymbol == b.reeldim[0][0] || b.cbox.changedsymbol == b.reeldim[0][1] ||
                                b.cbox.changedsymbol == b.reeldim[0][2];
        EXPECT_TRUE(from_reel0);
        // The lines were scored on the revealed window.
        EXPECT_EQ(pub_static::ConvertJumsu(games::testing::reference_score(b.tables(), b.reeldim).raw), gametest::line_pay(b));
        EXPECT_EQ(gametest::line_pay(b), b.cbox.GetJumsu);
        (any ? revealed : plain)++;
    }
    EXPECT_GT(revealed, 0);
    EXPECT_GT(plain, 0);
}

TEST_F(T17Builder, ADroppedEventIsPaidAsLinesAndExtraWin) {
    // Forty cannot give nine coins 5 each: the coin event never fits and is
    // dropped; its amount comes back before the extra win is allowed.
    b.forced = T17EVENT::COIN;
    for (int k = 0; k < 5; ++k) {
        build(40);
        EXPECT_FALSE(b.cbox.event1sw);
        EXPECT_EQ(b.cbox.bonusjum, 0);
        EXPECT_EQ(b.cbox.GetJumsu + b.cbox.AddJumsu, 40);
        EXPECT_EQ(gametest::line_pay(b), b.cbox.GetJumsu);
        EXPECT_EQ(pub_static::playstr.jumsu + pub_static::playstr.addjumsu, 40);
    }
}

TEST(T17CoinSplit, TheCoinsAddUpToTheAmount) {
    struct Case {
        int coins;
        int amount;
    };
    const Case cases[] = {{12, 60}, {9, 100}, {9, 45}, {13, 63}, {9, 1503}, {15, 5000}, {9, 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.coins) + " coins, " + std::to_string(c.amount));
        CoinCells cells{};
        for (int k = 0; k < c.coins; ++k) cells[size_t(k / 3)][size_t(k % 3)] = true;
        for (int seed = 1; seed <= 20; ++seed) {
            engine::Random::seed(uint64_t(seed));
            const CoinValues v = split_coins(cells, c.amount);
            int sum = 0, odd = 0;
            for (int i = 0; i < 5; ++i)
                for (int j = 0; j < 3; ++j) {
                    const int x = v[size_t(i)][size_t(j)];
                    sum += x;
                    if (!cells[size_t(i)][size_t(j)]) {
                        EXPECT_EQ(x, 0);
                        continue;
                    }
                    if (c.amount >= 5 * c.coins) {
                        EXPECT_GE(x, 5);
                    }
                    odd += x % 5 != 0;
                }
            EXPECT_EQ(sum, c.amount);
            if (c.amount >= 5 * c.coins) {
                EXPECT_LE(odd, c.amount % 5 ? 1 : 0) << "only one coin carries what steps of 5 cannot";
            }
            if (c.amount == 5 * c.coins) {
                for (int k = 0; k < c.coins; ++k) EXPECT_EQ(v[size_t(k / 3)][size_t(k % 3)], 5);
            }
        }
    }
}

}  // namespace
