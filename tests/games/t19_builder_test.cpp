// Game t19's builder: the bonus events by amount, an event spin's window
// (no line win, at most two bonus symbols, the preview by the event's
// amount), the event given back to the lines when it is dropped, the wild
// cells of every free spin and the preview levels.
#include <gtest/gtest.h>

#include <set>

#include "engine/random.h"
#include "games/t19/t19_cbox.h"
#include "session/pub_static.h"
#include "tests/games/play_state.h"

namespace {

using games::R_0B;
using games::R_0W;

// Opens up the event decision so that the chances can be drawn thousands of times without
// searching for a window.
class Builder : public t19_cbox {
public:
    // The amount goes into GetJumsu, where the decision finds it. If an event is chosen, the
    // amount moves to bonusjum and GetJumsu ends at 0. Clearing first keeps the last draw's event
    // out of this one.
    void decide(int amount) {
        games::clear_spin_decisions(cbox);
        cbox.GetJumsu = amount;
        t19_cbox::CboxEventSet();
    }
};

// Every event try is refused: the event must be dropped at try 9000.
class NoEventWindow : public t19_cbox {
public:
    // Kept outside cbox because a drop clears event1sw. Without this copy, a dropped event would
    // look the same as a spin that never had one.
    bool decided = false;

protected:
    void CboxEventSet() override {
        t19_cbox::CboxEventSet();
        decided = cbox.event1sw;
    }
    // Clearing next_sw turns the try down. The base version is not called, so none of its changes
    // to the window happen.
    void Cbox_EventRewrite() override { CbStr.next_sw = false; }
};

// Counts rows 0 to 2 only, although the array has MAX_ROWS rows. The comparison adds 1 for a match
// and 0 otherwise.
int count_in(const int (&window)[games::REEL_COUNT][games::MAX_ROWS], int kind) {
    int n = 0;
    for (const auto& reel : window)
        for (int j = 0; j < 3; ++j) n += reel[j] == kind;
    return n;
}

class T19Builder : public gametest::BuilderAlone<Builder> {
protected:
    void SetUp() override {
        BuilderAlone::SetUp();
        pub_static::playstr.gamebet = 25;
    }
};

TEST_F(T19Builder, EventsByAmount) {
    struct Case {
        int amount;
        double share;          // share of spins with an event
        std::set<int> kinds;   // kinds drawn
    };
    // Neighbouring amounts pin the steps: 199 and 200 for the first event, 299 and 300 for the
    // next share, 2999 and 3000 for certainty, 10000 and 10001 for the loss of kind 1.
    const Case cases[] = {
        {199, 0, {}},
        {200, 0.6, {1, 2}},
        {299, 0.6, {1, 2}},
        {300, 0.7, {1, 2}},
        {1500, 0.9, {1, 2}},
        {2999, 0.9, {1, 2}},
        {3000, 1, {1, 2}},
        {10000, 1, {1, 2}},
        {10001, 1, {2}},
    };
    // At a share of 0.6 the standard deviation over 3000 draws is about 0.009, so the tolerance of
    // 0.03 leaves more than three of them.
    constexpr int kDraws = 3000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        // Seeding by the amount makes a case repeatable whatever cases run before it.
        engine::Random::seed(uint64_t(c.amount));
        int events = 0;
        std::set<int> seen;
        for (int k = 0; k < kDraws; ++k) {
            b.decide(c.amount);
            if (!b.cbox.event1sw) {
                EXPECT_EQ(b.cbox.bonusjum, 0);
                continue;
            }
            ++events;
            seen.insert(b.cbox.event1kind);
            EXPECT_EQ(b.cbox.bonusjum, c.amount);
            EXPECT_EQ(b.cbox.GetJumsu, 0);
        }
        EXPECT_NEAR(double(events) / kDraws, c.share, 0.03);
        // Set equality works both ways: a listed kind must turn up and no other may. For 199 the
        // empty set means that a single event already fails.
        EXPECT_EQ(seen, c.kinds);
    }
    pub_static::playstr.freespinsw = true;
    // 5000 lies in the range where an event is certain in the base game, so one draw is enough to
    // show that free spins block it.
    b.decide(5000);
    EXPECT_FALSE(b.cbox.event1sw) << "no event in free spins";
}

TEST_F(T19Builder, AnEventSpinPaysNothingOnItsLines) {
    struct Case {
        int amount;
        int preview;
    };
    const Case cases[] = {{700, 2}, {1999, 2}, {2000, 3}, {4999, 3}, {5000, 4}, {12000, 4}};
    for (const Case& c : cases) {
        int events = 0;
        // Lower amounts don't get an event on every spin, so seeds are tried until three event
        // spins are checked. The count after the loop fails if none came.
        for (uint64_t seed = 1; seed <= 30 && events < 3; ++seed) {
            SCOPED_TRACE(testing::Message() << c.amount << " seed " << seed);
            engine::Random::seed(seed);
            build(c.amount);
            if (!b.cbox.event1sw) continue;
            ++events;
            EXPECT_EQ(b.cbox.bonusjum, c.amount);
            // Both parts of the spin's pay stay at 0 because the amount is held in bonusjum.
            EXPECT_EQ(pub_static::playstr.jumsu, 0);
            EXPECT_EQ(pub_static::playstr.addjumsu, 0);
            EXPECT_EQ(gametest::line_pay(b), 0);
            EXPECT_LE(count_in(b.reelattr, R_0B), 2);
            EXPECT_EQ(b.cbox.yegonum, c.preview);
        }
        EXPECT_GT(events, 0) << c.amount;
    }
}

// Stands outside the fixture because it needs NoEventWindow, so it resets the play state itself
// for each seed and once more at the end.
TEST(T19BuilderDrop, ADroppedEventGoesBackToTheLines) {
    int dropped = 0;
    for (uint64_t seed = 1; seed <= 20 && dropped < 2; ++seed) {
        SCOPED_TRACE(seed);
        games::testing::reset_play_state(25);
        engine::Random::seed(seed);
        NoEventWindow b;
        games::clear_spin_decisions(b.cbox);
        pub_static::stgs.iPlayWin = 3000;
        b.Cbox();
        // A spin that never chose an event says nothing about dropping one.
        if (!b.decided) continue;
        ++dropped;
        EXPECT_FALSE(b.cbox.event1sw);
        EXPECT_EQ(b.cbox.event1kind, -1);
        EXPECT_EQ(b.cbox.bonusjum, 0);
        EXPECT_EQ(pub_static::playstr.jumsu + pub_static::playstr.addjumsu, 3000) << "the amount is still paid";
    }
    EXPECT_GT(dropped, 0);
    pub_static::reset_run();
}

TEST_F(T19Builder, EveryFreeSpinLaysItsWildCells) {
    pub_static::playstr.freespinsw = true;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::seed(seed);
        // The free-spin values are set again before each build, so that what one spin takes from
        // them doesn't carry over to the next seed.
        pub_static::freestr.jumsu = 1500;
        pub_static::freestr.su = 5;
        pub_static::freestr.big_point = 2;
        build(0);
        EXPECT_FALSE(b.cbox.event1sw);
        EXPECT_EQ(b.cbox.yegonum, 0) << "no preview in free spins";
        int cells = 0;
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < 3; ++j) {
                if (!b.wild_str[i][j].stat) continue;
                ++cells;
                // reeldim is the window as scored, with the wild laid in, while reelattr keeps the
                // symbol drawn from the strip.
                EXPECT_EQ(b.reeldim[i][j], R_0W);
                EXPECT_NE(b.reelattr[i][j], R_0W) << "never on a wild of the strip";
                EXPECT_EQ(b.wild_str[i][j].reelkind, R_0W);
            }
        // The range of 3 to 12 cells is asked only of a window the normal search found, not of the
        // fallback.
        if (!b.fell_back()) {
            EXPECT_GE(cells, 3);
            EXPECT_LE(cells, 12);
        }
        EXPECT_EQ(gametest::line_pay(b), pub_static::playstr.jumsu);
        if (b.cbox.freespin) continue;
        EXPECT_LT(count_in(b.reelattr, R_0B), 3) << "three bonus symbols on the strip only for a retrigger";
    }
}

TEST(T19Preview, LevelsByWin) {
    struct Case {
        int a, b, level;
    };
    // Either argument alone can set the level: 5000 gives 4 as a or as b. The steps lie at 200,
    // 2000 and 5000.
    const Case cases[] = {{5000, 0, 4}, {0, 5000, 4}, {4999, 0, 3}, {0, 2000, 3}, {1999, 0, 2}, {0, 200, 2}};
    for (const Case& c : cases) EXPECT_EQ(t19_cbox::PreviewLevel(c.a, c.b), c.level) << c.a << " " << c.b;
    // The teaser: one time in 15 without a win, one in 3 with a small one.
    engine::Random::seed(5);
    constexpr int kDraws = 15000;
    int none = 0, small = 0;
    for (int k = 0; k < kDraws; ++k) {
        const int l0 = t19_cbox::PreviewLevel(0, 0);
        const int l1 = t19_cbox::PreviewLevel(199, 0);
        ASSERT_TRUE(l0 == 0 || l0 == 1);
        ASSERT_TRUE(l1 == 0 || l1 == 1);
        // A level here is 0 or 1, so the sum counts the teasers: about 1000 of 15000 without a win
        // and 5000 with a small one.
        none += l0;
        small += l1;
    }
    EXPECT_NEAR(double(none) / kDraws, 1.0 / 15, 0.01);
    EXPECT_NEAR(double(small) / kDraws, 1.0 / 3, 0.02);
}

}  // namespace
