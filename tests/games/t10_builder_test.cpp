// Game t10's builder in strict mode: the features by amount, the bonus
// layouts (fever symbols and coins, no line win), a bonus given up during the
// search paid as line win and extra win, the coin change, and the free
// spins' faces and multiplier.
#include <gtest/gtest.h>

#include <string>

#include "engine/random.h"
#include "games/t10/t10_cbox.h"
#include "session/pub_static.h"
#include "tests/games/play_state.h"

namespace {

using games::R_0B;
using games::R_EB;
using games::R_QB;

// The builder with its feature decision reachable on its own, and a bonus
// that can be forced on a spin.
class Builder : public t10_cbox {
public:
    int forced = 0;
    void decide(int amount, bool award = false) {
        games::clear_spin_decisions(cbox);
        cbox.freespin = award;
        cbox.GetJumsu = amount;
        t10_cbox::CboxEventSet();
    }
    using t10_cbox::count_kind;

protected:
    void CboxEventSet() override {
        t10_cbox::CboxEventSet();
        if (forced == 0 || cbox.freespin || pub_static::playstr.freespinsw) return;
        if (!cbox.event1sw) {
            cbox.bonusjum = cbox.GetJumsu;
            cbox.GetJumsu = 0;
        }
        cbox.event1sw = true;
        cbox.event1kind = forced;
    }
};

class T10Builder : public gametest::BuilderAlone<Builder> {
protected:
    void SetUp() override {
        BuilderAlone::SetUp();
        pub_static::playstr.gamebet = 40;
    }
};

TEST_F(T10Builder, FeaturesByAmount) {
    // Share of bonuses and coin changes over many decisions, and the bonus's
    // kind.
    struct Case {
        int amount;
        double bonus, change;  // expected shares
        bool fever_possible;
    };
    const Case cases[] = {
        {45, 0, 0, false},
        {55, 0, 0.5, false},
        {80, 0.3, 0.35, false},
        {20000, 1, 0, true},
    };
    constexpr int kDraws = 4000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        engine::Random::seed(uint64_t(c.amount));
        int bonus = 0, change = 0, fever = 0;
        for (int k = 0; k < kDraws; ++k) {
            b.decide(c.amount);
            if (b.cbox.event1sw) {
                ++bonus;
                EXPECT_EQ(b.cbox.bonusjum, c.amount);
                EXPECT_EQ(b.cbox.GetJumsu, 0);
                fever += b.cbox.event1kind == T10EVENT::FEVER;
                if (!c.fever_possible) {
                    EXPECT_EQ(b.cbox.event1kind, T10EVENT::COIN);
                }
            } else {
                EXPECT_EQ(b.cbox.bonusjum, 0);
                EXPECT_EQ(b.cbox.GetJumsu, c.amount);
                change += b.cbox.event1kind == T10EVENT::COIN_CHANGE;
            }
        }
        EXPECT_NEAR(double(bonus) / kDraws, c.bonus, 0.03);
        EXPECT_NEAR(double(change) / kDraws, c.change, 0.03);
        if (c.fever_possible) {
            EXPECT_NEAR(double(fever) / kDraws, 0.5, 0.03);
        }
    }
    // Never in free spins, nor on an award spin.
    pub_static::playstr.freespinsw = true;
    b.decide(20000);
    EXPECT_EQ(b.cbox.event1kind, 0);
    pub_static::playstr.freespinsw = false;
    b.decide(20000, true);
    EXPECT_EQ(b.cbox.event1kind, 0);
}

TEST_F(T10Builder, BonusLayoutsCarryNoLineWin) {
    // A bonus that finds its layout pays nothing on the lines; one that
    // does not by try 9000 is given up and paid by lines and extra win.
    int laid[3] = {}, tried[3] = {};
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::seed(seed);
        for (int kind : {int(T10EVENT::FEVER), int(T10EVENT::COIN)}) {
            b.forced = kind;
            const int amount = kind == T10EVENT::FEVER ? 20000 : 1000;
            build(amount);
            if (b.cbox.freespin) continue;  // an award spin carries no feature
            ++tried[kind];
            if (!b.cbox.event1sw) {
                EXPECT_EQ(b.cbox.event1kind, T10EVENT::DROPPED);
                EXPECT_EQ(pub_static::playstr.jumsu + pub_static::playstr.addjumsu, amount);
                continue;
            }
            ++laid[kind];
            EXPECT_EQ(b.cbox.bonusjum, amount);
            EXPECT_EQ(pub_static::playstr.jumsu, 0);
            EXPECT_EQ(pub_static::playstr.addjumsu, 0);
            EXPECT_EQ(gametest::line_pay(b), 0);
            EXPECT_LT(b.count_kind(b.reelattr, R_0B), 3);
            int marked = 0;
            for (int i = 0; i < 5; ++i)
                for (int j = 0; j < 4; ++j) marked += b.wild_str[i][j].stat;
            if (kind == T10EVENT::FEVER) {
                EXPECT_EQ(b.count_kind(b.reeldim, R_EB), 5) << "20000 always shows five fever symbols";
                EXPECT_EQ(marked, 5);
            } else {
                EXPECT_EQ(b.reelstr()[0].num, 46);
                EXPECT_EQ(b.reelstr()[2].num, 12);
                EXPECT_EQ(b.reelstr()[4].num, 18);
                EXPECT_EQ(b.count_kind(b.reelattr, R_QB), 12);
                EXPECT_EQ(marked, 12);
            }
        }
    }
    EXPECT_GT(laid[T10EVENT::FEVER], tried[T10EVENT::FEVER] / 3);
    EXPECT_EQ(laid[T10EVENT::COIN], tried[T10EVENT::COIN]) << "reels 1 and 3 alone carry the lines, which reel 0's coins never start";
}

TEST_F(T10Builder, OutsideTheBonusesNoFeverTrioNorTwelveCoins) {
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        engine::Random::seed(seed);
        const int amount = int(seed % 6) * 25;
        build(amount);
        if (b.cbox.event1sw || b.cbox.freespin) continue;
        EXPECT_LT(b.count_kind(b.reeldim, R_EB), 3) << seed;
        EXPECT_LT(b.count_kind(b.reelattr, R_QB), 12) << seed;
        EXPECT_EQ(pub_static::playstr.jumsu + pub_static::playstr.addjumsu, amount) << seed;
    }
}

TEST_F(T10Builder, DroppedBonusIsPaidAsLinesAndExtraWin) {
    // A fever bonus of 55 points can show no layout (it needs 60 or more):
    // given up at try 9000, its amount is back in the target before the
    // extra win is switched on, so lines and extra win pay it.
    b.forced = T10EVENT::FEVER;
    for (uint64_t seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::seed(seed);
        build(55);
        EXPECT_FALSE(b.cbox.event1sw);
        EXPECT_EQ(b.cbox.event1kind, T10EVENT::DROPPED);
        EXPECT_EQ(b.cbox.bonusjum, 0);
        EXPECT_TRUE(b.cbox.AddwinSw) << "the extra win is on for the given-back amount";
        EXPECT_EQ(b.cycles(), 0);
        EXPECT_EQ(pub_static::playstr.jumsu + pub_static::playstr.addjumsu, 55);
        EXPECT_EQ(pub_static::playstr.jumsu, gametest::line_pay(b));
    }
}

TEST_F(T10Builder, CoinChangeTurnsReelZerosCoinsIntoItsSymbols) {
    int changes = 0;
    for (uint64_t seed = 1; changes < 10 && seed <= 200; ++seed) {
        engine::Random::seed(seed);
        build(60);
        if (!b.cbox.changeevsw) continue;
        ++changes;
        ASSERT_EQ(b.cbox.event1kind, T10EVENT::COIN_CHANGE);
        EXPECT_EQ(b.reelstr()[0].num, 46);
        int coins = 0;
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < 4; ++j) {
                const bool coin = b.reelattr[i][j] == R_QB;
                coins += coin;
                EXPECT_EQ(b.wild_str[i][j].stat, coin);
                if (coin) {
                    EXPECT_TRUE(b.reeldim[i][j] >= 0 && b.reeldim[i][j] <= 7);
                }
            }
        EXPECT_GE(coins, 4);
        EXPECT_LT(coins, 12);
        EXPECT_EQ(pub_static::playstr.jumsu + pub_static::playstr.addjumsu, 60);
        EXPECT_EQ(pub_static::playstr.jumsu, gametest::line_pay(b)) << "the changed window's lines pay";
    }
    EXPECT_EQ(changes, 10);
}

TEST_F(T10Builder, FreeSpinsSwapFacesAndMultiplyTheLineWin) {
    // The last free spin pays the bank; its line win counts times the
    // multiplier against it, and the lines keep their own pays.
    auto& fs = pub_static::freestr;
    pub_static::playstr.freespinsw = true;
    int multiplied = 0;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::seed(seed);
        fs.su = 1;
        fs.big_point = 0;
        fs.jumsu = 60;
        build(0);
        const int mul = pub_static::playstr.ev_mul;
        EXPECT_TRUE(mul >= 1 && mul <= 5);
        EXPECT_EQ(b.count_kind(b.reelattr, R_QB), 0);
        EXPECT_EQ(b.count_kind(b.reelattr, R_EB), 0);
        EXPECT_EQ(b.cbox.event1kind, 0);
        if (b.cbox.freespin) continue;
        EXPECT_EQ(pub_static::playstr.jumsu, gametest::line_pay(b) * mul);
        EXPECT_EQ(pub_static::playstr.jumsu + pub_static::playstr.addjumsu, 60);
        multiplied += mul > 1 && gametest::line_pay(b) > 0;
    }
    EXPECT_GT(multiplied, 0);
}

}  // namespace
