// Game t18's builder: the event kinds by amount, the wilds each kind lays on
// the middle reels, the stone drop of every free spin, the base-game event
// dropped from try 9000, the bonus guard on the drawn faces and the awards
// of three bonus symbols.
#include <gtest/gtest.h>

#include <set>

#include "engine/random.h"
#include "games/t18/t18_cbox.h"
#include "session/pub_static.h"
#include "tests/games/play_state.h"

namespace {

using games::R_0B;
using games::R_0W;

class Builder : public gametest::ForcedEvent<t18_cbox> {
public:
    void decide(int amount) {
        games::clear_spin_decisions(cbox);
        cbox.GetJumsu = amount;
        t18_cbox::CboxEventSet();
    }
};

class T18Builder : public gametest::BuilderAlone<Builder> {
protected:
    void SetUp() override {
        BuilderAlone::SetUp();
        pub_static::playstr.gamebet = 50;
    }
    int wilds_on(int i) const {
        int n = 0;
        for (int j = 0; j < 4; ++j) n += b.wild_str[i][j].stat;
        return n;
    }
    int bonus_drawn() const {
        int n = 0;
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < b.tables().shape->symbol_su[i]; ++j) n += b.reelattr[i][j] == R_0B;
        return n;
    }
    // The overlay stands only on reels 1-3, each marked cell wild in the
    // scored window, and the lines pay exactly the spin's line win.
    void expect_sound_layout() const {
        for (int j = 0; j < 4; ++j) {
            EXPECT_FALSE(b.wild_str[0][j].stat);
            EXPECT_FALSE(b.wild_str[4][j].stat);
        }
        for (int i = 1; i <= 3; ++i)
            for (int j = 0; j < 4; ++j)
                if (b.wild_str[i][j].stat) {
                    EXPECT_EQ(b.reeldim[i][j], R_0W);
                    EXPECT_TRUE(b.wild_str[i][j].act) << "every event cell waits for its flying wild";
                }
        EXPECT_EQ(gametest::line_pay(b), pub_static::playstr.jumsu);
    }
};

TEST_F(T18Builder, KindsByAmount) {
    struct Case {
        int amount;
        std::set<int> kinds;  // kinds that may be drawn; empty: never an event
        double share;         // share of spins with an event
    };
    const Case cases[] = {
        {29, {}, 0},
        {30, {1, 2}, 0.6},
        {499, {1, 2}, 0.7},
        {500, {1, 2, 3}, 0.8},
        {1500, {1, 2, 3}, 1},
    };
    constexpr int kDraws = 3000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        engine::Random::seed(uint64_t(c.amount));
        int events = 0;
        std::set<int> seen;
        for (int k = 0; k < kDraws; ++k) {
            b.decide(c.amount);
            if (!b.cbox.event1sw) continue;
            ++events;
            seen.insert(b.cbox.event1kind);
        }
        EXPECT_NEAR(double(events) / kDraws, c.share, 0.03);
        EXPECT_EQ(seen, c.kinds);
    }
    pub_static::playstr.freespinsw = true;
    b.decide(5000);
    EXPECT_FALSE(b.cbox.event1sw) << "free spins draw no event of their own";
}

TEST_F(T18Builder, EachKindLaysItsWilds) {
    for (int kind : {1, 2, 3}) {
        b.forced = kind;
        int laid = 0;
        for (uint64_t seed = 1; seed <= 12; ++seed) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << " seed " << seed);
            engine::Random::seed(seed);
            const int amount = int(seed % 4) * 150;
            build(amount);
            if (b.cbox.freespin) continue;
            EXPECT_EQ(pub_static::playstr.jumsu + pub_static::playstr.addjumsu, amount);
            if (!b.cbox.event1sw) continue;
            ++laid;
            expect_sound_layout();
            EXPECT_LT(bonus_drawn(), 3) << "the guard reads the faces as drawn";
            const int cells = wilds_on(1) + wilds_on(2) + wilds_on(3);
            if (kind == 1) {
                EXPECT_GE(cells, 4);
                EXPECT_LE(cells, 12);
            } else if (kind == 2) {
                EXPECT_GT(wilds_on(1), 0) << "a rolling stone without a wild on reel 1 is refused";
                if (wilds_on(1) < 4) {
                    EXPECT_EQ(wilds_on(2), 0);
                }
                if (wilds_on(2) < 4) {
                    EXPECT_EQ(wilds_on(3), 0);
                }
            } else {
                EXPECT_EQ(cells, 12);
            }
        }
        // (Twelve wild middle cells pay more than these amounts mostly allow.)
        if (kind != 3) {
            EXPECT_GT(laid, 0) << kind;
        }
    }
}

TEST_F(T18Builder, FreeSpinsDropStonesEveryTry) {
    pub_static::playstr.freespinsw = true;
    pub_static::freestr.jumsu = 2000;
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::seed(seed);
        build(0);
        if (b.cbox.freespin) continue;  // a retrigger carries no overlay rule of its own
        EXPECT_EQ(b.cbox.event1kind, T18EVENT::STONE_DROP);
        const int cells = wilds_on(1) + wilds_on(2) + wilds_on(3);
        EXPECT_GE(cells, 1);
        EXPECT_LE(cells, 12);
        expect_sound_layout();
    }
}

TEST_F(T18Builder, BaseEventDroppedFromTry9000) {
    // Twelve wild middle cells pay far more than 1 point: the punch finds no
    // layout and is dropped, the amount still paid in full.
    b.forced = T18EVENT::CAVEMAN_PUNCH;
    for (uint64_t seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::seed(seed);
        build(1);
        if (b.cbox.freespin) continue;
        EXPECT_FALSE(b.cbox.event1sw);
        EXPECT_EQ(b.cbox.event1kind, -1);
        EXPECT_EQ(wilds_on(1) + wilds_on(2) + wilds_on(3), 0);
        EXPECT_EQ(pub_static::playstr.jumsu + pub_static::playstr.addjumsu, 1);
    }
}

TEST_F(T18Builder, AwardsAreThreeBonusSymbols) {
    int awards = 0;
    for (uint64_t seed = 1; awards < 6 && seed <= 200; ++seed) {
        engine::Random::seed(seed);
        build(3000);
        if (!b.cbox.freespin) continue;
        ++awards;
        EXPECT_EQ(b.cbox.freesu, 3) << seed;
        EXPECT_EQ(bonus_drawn(), 3) << seed;
        for (int i : {0, 4})
            for (int j = 0; j < 3; ++j) EXPECT_NE(b.reeldim[i][j], R_0B);
    }
    EXPECT_GT(awards, 0);
}

}  // namespace
