// Game t12's builder in strict mode: the multiplier's money (the acceptance
// on the multiplied win, the lines keeping their own pays), the event cells
// on reels 2-4 only, the event bands, the free spins' events and their small
// multiplier without win, and the event given up at try 9000.
#include <gtest/gtest.h>

#include "engine/random.h"
#include "games/t12/t12_cbox.h"
#include "session/pub_static.h"
#include "tests/games/play_state.h"

namespace {

using games::R_0W;

// Runs t12_cbox's event decision alone through decide, or a whole build with one event pinned
// through forced. The money checks rest on one relation: playstr.jumsu is the line pay times
// playstr.ev_mul, and playstr.addjumsu makes up the rest of the amount. A build may also end in an
// award or lose its event on the way, so the tests sort those outcomes out before they look at the
// event's marks or multiplier.
class Builder : public t12_cbox {
public:
    int forced = 0;
    bool decide(int amount) {
        games::clear_spin_decisions(cbox);
        cbox.GetJumsu = amount;
        // The qualified call goes past the override below, so forced has no effect on decide.
        // Clearing first makes event1sw tell of this decision alone.
        t12_cbox::CboxEventSet();
        return cbox.event1sw;
    }

protected:
    void CboxEventSet() override {
        t12_cbox::CboxEventSet();
        // Free spins and awards keep what the game decided, so a test of free spins sees the
        // game's own events even with forced set.
        if (forced == 0 || cbox.freespin || pub_static::playstr.freespinsw) return;
        cbox.event1sw = true;
        cbox.event1kind = forced;
    }
};

class T12Builder : public gametest::BuilderAlone<Builder> {
protected:
    void SetUp() override {
        BuilderAlone::SetUp();
        pub_static::playstr.gamebet = 50;
    }
    // Marked cells of reel i, counted from 0; a whole reel gives 4.
    int marked(int i) const {
        int n = 0;
        for (int j = 0; j < 4; ++j) n += b.wild_str[i][j].stat;
        return n;
    }
};

TEST_F(T12Builder, EventBandsFrom25AndAlwaysFrom1500) {
    for (uint64_t seed = 1; seed <= 50; ++seed) {
        engine::Random::seed(seed);
        EXPECT_FALSE(b.decide(20));
        EXPECT_TRUE(b.decide(1500));
        EXPECT_TRUE(b.cbox.event1kind >= 1 && b.cbox.event1kind <= 3);
    }
}

TEST_F(T12Builder, MultiplierPaysTheMultipliedLinesExactly) {
    b.forced = T12EVENT::MULTIPLIER;
    int multiplied = 0;
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::seed(seed);
        build(200);
        if (b.cbox.freespin) continue;
        const int m = pub_static::playstr.ev_mul;
        // Checked before the dropped builds are set apart, since the amount must be paid in full
        // with or without the event.
        EXPECT_EQ(pub_static::playstr.jumsu + pub_static::playstr.addjumsu, 200);
        if (!b.cbox.event1sw) {
            EXPECT_EQ(m, 1) << "a dropped event leaves no multiplier";
            EXPECT_EQ(b.cbox.yegonum, 0);
            continue;
        }
        EXPECT_TRUE(m >= 2 && m <= 10);
        // For example, lines worth 40 under a multiplier of 5 give a jumsu of 200 and leave
        // nothing to the extra win; line_pay still reads 40.
        EXPECT_EQ(pub_static::playstr.jumsu, gametest::line_pay(b) * m) << "the lines keep their own pays";
        EXPECT_EQ(b.cbox.yegonum, 2);
        ++multiplied;
    }
    // Awards and dropped events skip the checks above, so more than 10 of the 30 builds must have
    // kept their multiplier.
    EXPECT_GT(multiplied, 10);
}

TEST_F(T12Builder, EventCellsOnlyOnReelsTwoToFour) {
    struct Case {
        int kind, least, most;
        bool whole;
    };
    // Three reels of four cells bound both kinds at 12. The whale takes whole reels, so its least
    // is one reel, 4 cells; the random wilds may be a single cell.
    const Case cases[] = {{T12EVENT::RANDOM_WILDS, 1, 12, false}, {T12EVENT::WHALE, 4, 12, true}};
    for (const Case& c : cases)
        for (uint64_t seed = 1; seed <= 30; ++seed) {
            SCOPED_TRACE(testing::Message() << "kind " << c.kind << " seed " << seed);
            engine::Random::seed(seed);
            b.forced = c.kind;
            build(300);
            if (!b.cbox.event1sw) continue;
            EXPECT_EQ(marked(0) + marked(1), 0);
            const int n = marked(2) + marked(3) + marked(4);
            EXPECT_GE(n, c.least);
            EXPECT_LE(n, c.most);
            for (int i = 2; i < 5; ++i) {
                if (c.whole) {
                    EXPECT_TRUE(marked(i) == 0 || marked(i) == 4) << "reel " << i;
                }
                for (int j = 0; j < 4; ++j)
                    if (b.wild_str[i][j].stat) {
                        EXPECT_EQ(b.reeldim[i][j], R_0W);
                    }
            }
            int bonus = 0;
            // The event writes wilds into reeldim, so the bonus symbols are counted in reelattr.
            for (const auto& reel : b.reelattr)
                for (int j = 0; j < 4; ++j) bonus += reel[j] == games::R_0B;
            EXPECT_LT(bonus, 3) << "the drawn reels never show three bonus symbols";
        }
}

TEST_F(T12Builder, FreeSpinsCarryAnEventAndAWinlessOneShowsTwoToFour) {
    auto& fs = pub_static::freestr;
    pub_static::playstr.freespinsw = true;
    int winless = 0;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::seed(seed);
        // Five spins left with the big point at 2 is neither the big point nor the last spin, so
        // the spin is free to pay nothing from the bank of 500. The bank is filled again for each
        // seed so that earlier builds do not drain it.
        fs.su = 5;
        fs.big_point = 2;
        fs.jumsu = 500;
        build(0);
        if (b.cbox.freespin) continue;
        EXPECT_TRUE(b.cbox.event1sw);
        // Free spins draw kinds 1 and 2 only, where the base game's decision can also give 3.
        EXPECT_TRUE(b.cbox.event1kind == 1 || b.cbox.event1kind == 2);
        const int m = pub_static::playstr.ev_mul;
        // Without a win there is nothing to multiply, yet a multiplier of 2 to 4 is still set;
        // with one, GetJumsu must equal the multiplied line pay.
        if (b.cbox.GetJumsu == 0) {
            ++winless;
            EXPECT_TRUE(m >= 2 && m <= 4) << m;
        } else {
            EXPECT_EQ(b.cbox.GetJumsu, gametest::line_pay(b) * m);
        }
        EXPECT_EQ(b.cbox.yegonum, 2);
    }
    EXPECT_GT(winless, 0);
}

TEST_F(T12Builder, GivenUpAtTry9000TheEventLeavesNoMultiplier) {
    // No multiplied window pays 7 (every pay is a multiple of 5): dropped at
    // try 9000, the lines pay 5 and the extra win 2.
    b.forced = T12EVENT::MULTIPLIER;
    engine::Random::seed(11);
    build(7);
    EXPECT_FALSE(b.cbox.event1sw);
    // A dropped event does not keep the forced kind: it reads -1 with event1sw off.
    EXPECT_EQ(b.cbox.event1kind, -1);
    EXPECT_EQ(pub_static::playstr.ev_mul, 1);
    EXPECT_EQ(b.cbox.yegonum, 0);
    // With ev_mul back at 1 the lines count once; a multiplier left standing would make the spin's
    // record disagree with its window.
    EXPECT_EQ(pub_static::playstr.jumsu, gametest::line_pay(b));
    EXPECT_EQ(pub_static::playstr.jumsu + pub_static::playstr.addjumsu, 7);
}

}  // namespace
