// Game g04's outcome builder in strict mode: its events and rules (the First3
// layout, reel 0 without an event, no free-spin trigger under an event, the
// play-mode-4 target).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/content.h"
#include "engine/engine.h"
#include "engine/testing.h"
#include "engine/trace.h"
#include "framework/pg_buttoncheck.h"
#include "framework/pub_symbol_spin.h"
#include "games/g04/g04_cbox.h"
#include "games/g04/g04_event1.h"
#include "games/g04/g04_main.h"
#include "games/g04/g04_yego.h"
#include "games/register_all.h"
#include "session/enums.h"
#include "session/pub_static.h"
#include "tests/games/play_state.h"

namespace {

using games::R_0B;
using games::R_0W;
using games::REEL_COUNT;

// The builder reads its inputs from pub_static's globals, which outlive a test, so they are reset
// before and after each one. The builder b is a member, so every test gets a new one.
class G04Builder : public ::testing::Test {
protected:
    void SetUp() override { games::testing::reset_play_state(30); }
    void TearDown() override { pub_static::reset_run(); }

    // Builds base-game spins for the targets over seeds, calling check after each.
    template <class Check>
    void build(std::initializer_list<int> targets, int seeds, Check check) {
        for (int seed = 1; seed <= seeds; ++seed) {
            // Seeded once per seed, not per target: the targets of one seed draw on from the same
            // random stream. Adding or reordering targets therefore changes the layouts of those
            // that come after.
            engine::Random::seed(uint64_t(seed));
            for (int t : targets) {
                pub_static::stgs.iPlayWin = t;
                // An award leaves its amount in freestr's bank, so it is emptied before the next
                // build.
                pub_static::freestr = {};
                games::clear_spin_decisions(b.cbox);
                b.Cbox();
                check(t);
            }
        }
    }

    g04_cbox b;
};

TEST_F(G04Builder, EventLayoutsKeepTheirRules) {
    int first3 = 0, plain = 0, trains = 0;
    build({0, 50, 150, 300, 600, 1200, 1500, 2500}, 40, [&](int) {
        const auto& c = b.cbox;
        // reelattr holds the strip faces as they land, reeldim the window after the event's
        // rewrite. The rule is about the landing, so it is read from reelattr.
        const bool reel0_triple = b.reelattr[0][0] == b.reelattr[0][1] && b.reelattr[0][1] == b.reelattr[0][2];
        if (!c.event1sw) {
            ++plain;
            EXPECT_FALSE(reel0_triple) << "a spin without an event never lands reel 0 with one symbol";
            // This return, like a failed ASSERT in here, leaves only the lambda: the current
            // build's checks end and the next build goes on.
            return;
        }
        int bonus = 0;
        for (int i = 0; i < REEL_COUNT; ++i)
            for (int j = 0; j < 3; ++j) bonus += b.reelattr[i][j] == R_0B;
        EXPECT_LT(bonus, 3) << "an event spin never lands a free-spin trigger";
        if (c.event1kind != 3) {
            ++trains;
            EXPECT_EQ(c.yegonum, 2);
            return;
        }
        ++first3;
        EXPECT_EQ(c.yegonum, 0) << "the First3 event has no preview";
        ASSERT_TRUE(reel0_triple);
        const int f = b.reelattr[0][0];
        EXPECT_NE(f, R_0B);
        int named = 0;
        for (int j = 0; j < 3; ++j) {
            // Reel 0 carries the symbol in reelkind but is not marked with stat, because it
            // already shows it. Marked cells are looked for from reel 1 on.
            EXPECT_EQ(b.wild_str[0][j].reelkind, f);
            EXPECT_FALSE(b.wild_str[0][j].stat);
        }
        for (int i = 1; i < REEL_COUNT; ++i)
            for (int j = 0; j < 3; ++j) {
                if (!b.wild_str[i][j].stat) continue;
                ++named;
                EXPECT_NE(b.reelattr[i][j], R_0W) << "a named cell really changes";
                EXPECT_NE(b.reelattr[i][j], f);
                EXPECT_EQ(b.reeldim[i][j], f);
            }
        EXPECT_GE(named, 3);
        EXPECT_LE(named, 12);
    });
    // These floors over the 320 builds keep the test from passing with a branch that was never
    // entered.
    EXPECT_GT(first3, 5);
    EXPECT_GT(trains, 5);
    EXPECT_GT(plain, 50);
}

TEST_F(G04Builder, EventBandsByTarget) {
    // From 1500 an event comes unless the award was drawn; below 100 never.
    build({1500, 4000, 95, 0}, 60, [&](int t) {
        if (t >= 1500) {
            EXPECT_TRUE(b.cbox.event1sw || b.cbox.freespin || b.fell_back()) << t;
        } else {
            EXPECT_FALSE(b.cbox.event1sw) << t;
        }
    });
}

TEST_F(G04Builder, PlayModeFourTargetFromThePreRevealValue) {
    pub_static::loginstr.SeverPlayMode = 4;
    // A decoy: no case expects 999, so a builder that took its target from iPlayWin in this mode
    // would fail.
    pub_static::stgs.iPlayWin = 999;
    struct Case {
        int level, value, amount;
    };
    // The amount is the value divided by the level, rounded down: 100 / 3 gives 33. Level 0 gives
    // 0 instead of dividing.
    for (const Case& k : {Case{0, 100, 0}, Case{3, 100, 33}, Case{2, 100, 50}, Case{1, 7, 7}}) {
        SCOPED_TRACE(testing::Message() << "level " << k.level << " value " << k.value);
        for (int seed = 1; seed <= 5; ++seed) {
            engine::Random::seed(uint64_t(seed));
            pub_static::playstr.gamelevel = k.level;
            pub_static::stgs.iPreRevealWinValue = k.value;
            pub_static::freestr = {};
            games::clear_spin_decisions(b.cbox);
            b.Cbox();
            EXPECT_EQ(b.spin_amount(), k.amount);
            if (b.cbox.freespin) {
                EXPECT_EQ(pub_static::freestr.jumsu, k.amount) << "the award banks the whole amount";
                continue;
            }
            // Lines pay what they can, the rest is extra win: the spin pays its target.
            EXPECT_EQ(b.cbox.GetJumsu + b.cbox.AddJumsu, k.amount);
            // Line wins come in steps of 5, so 33 cannot be line win alone: 30 from the lines
            // would leave 3 as extra win.
            EXPECT_EQ(b.cbox.GetJumsu % 5, 0);
            // The totals in playstr are multiplied back by the level. For 33 at level 3 that is
            // 99, so the remainder of the division is not paid.
            EXPECT_EQ(pub_static::playstr.jumsu + pub_static::playstr.addjumsu, k.amount * k.level);
        }
    }
}

}  // namespace
