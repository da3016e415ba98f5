// Game g06's builder in strict mode: the event kind by raw amount and the
// rewrites of the window.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/components.h"
#include "engine/content.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "engine/testing.h"
#include "engine/trace.h"
#include "framework/pg_buttoncheck.h"
#include "framework/pub_symbol_spin.h"
#include "games/common/line_scorer.h"
#include "games/g06/g06_bgact.h"
#include "games/g06/g06_cbox.h"
#include "games/g06/g06_event1.h"
#include "games/g06/g06_main.h"
#include "games/g06/g06_yego.h"
#include "games/register_all.h"
#include "tests/games/play_state.h"
#include "session/enums.h"
#include "session/pub_static.h"

namespace {

using games::R_0B;

// One amount to draw for and the full set of kinds it may give. The target and the bank are
// separate because the base and free rows weigh them differently.
struct KindCase {
    bool free;
    int target, bank;
    std::set<int> kinds;
};

TEST(G06Builder, EventKindFollowsTheRawAmountAtAndAround3000And10000) {
    const KindCase cases[] = {
        {false, 2999, 0, {1, 2}},        {false, 3000, 0, {1, 2, 3}},  {false, 9999, 0, {1, 2, 3}},
        {false, 10000, 0, {3, 4}},       {false, 0, 20000, {1, 2}},    {true, 0, 2999, {1, 2}},
        {true, 0, 3000, {1, 2, 3}},      {true, 100, 9999, {1, 2, 3}}, {true, 0, 10000, {3, 4}},
        {true, 10000, 0, {3, 4}},
    };
    engine::Random::seed(7);
    for (const KindCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "free " << c.free << " target " << c.target << " bank " << c.bank);
        // The base row ignores the bank: target 0 with 20000 banked still gives kinds 1 and 2. The
        // free row heeds both but does not add them, as 100 with 9999 stays below the 10000 step.
        const games::EventRow& row = c.free ? g06_cbox::kEvents.free : g06_cbox::kEvents.base;
        std::set<int> seen;
        // The sets must be equal, so 300 draws have to show every listed kind at least once and no
        // other. Far fewer draws could miss a rare kind.
        for (int k = 0; k < 300; ++k) seen.insert(row.draw_kind(row.amount(c.target, c.bank)));
        EXPECT_EQ(seen, c.kinds);
    }
}

using G06BuilderTest = gametest::BuilderAlone<g06_cbox>;

// Every cell that the event rewrites shows the event symbol and only those;
// the shape of the rewrite is the kind's; the strip faces never show three
// bonus symbols on an event spin; an award spin has no event and no preview.
TEST_F(G06BuilderTest, RewritesPutTheDrawnSymbolOnTheDrawnCellsAndReelsOnly) {
    std::map<int, int> kinds;
    int awards = 0;
    std::set<int> symbols;
    for (uint64_t seed = 1; seed <= 160; ++seed) {
        engine::Random::seed(seed);
        // Seeds 1, 2 and 3 give 4000, 1600 and 12000, one amount for each band of kinds. Kind 4
        // can come only from 12000, so the count of four kinds at the end depends on it.
        const int amount = seed % 3 == 0 ? 12000 : seed % 3 == 1 ? 4000 : 1600;
        SCOPED_TRACE(testing::Message() << "seed " << seed << " amount " << amount);
        build(amount);
        if (b.cbox.freespin) {
            ++awards;
            EXPECT_FALSE(b.cbox.event1sw);
            EXPECT_EQ(b.cbox.yegonum, 0);
            continue;
        }
        if (!b.cbox.event1sw) {
            EXPECT_EQ(b.cbox.yegonum, 0);
            continue;
        }
        const int kind = b.cbox.event1kind, s = b.cbox.evsymbol_kind1;
        ++kinds[kind];
        symbols.insert(s);
        EXPECT_EQ(b.cbox.yegonum, 1);
        ASSERT_GE(s, 0);
        ASSERT_LE(s, games::R_0W);
        // cells counts the marked cells and reels the reels marked in all three rows. bonus is
        // counted on the strip faces, since the rewritten window could hide a bonus symbol.
        int cells = 0, reels = 0, bonus = 0;
        for (int i = 0; i < 5; ++i) {
            int in_reel = 0;
            for (int j = 0; j < 3; ++j) {
                const WILD_STR& w = b.wild_str[i][j];
                bonus += b.reelattr[i][j] == R_0B ? 1 : 0;
                if (w.stat) {
                    ++cells;
                    ++in_reel;
                    EXPECT_EQ(w.reelkind, s);
                    EXPECT_EQ(b.reeldim[i][j], s);
                } else {
                    EXPECT_EQ(w.reelkind, -1);
                    EXPECT_EQ(b.reeldim[i][j], b.reelattr[i][j]) << "reel " << i << " row " << j;
                }
            }
            if (kind >= 3) {
                // Kinds 3 and 4 work on whole reels, so a reel with one or two marked cells is an
                // error. Kinds 1 and 2 may mark single cells.
                EXPECT_TRUE(in_reel == 0 || in_reel == 3) << "reel " << i << " is rewritten whole or not";
            }
            reels += in_reel == 3 ? 1 : 0;
        }
        EXPECT_LE(bonus, 2) << "an event spin's strip faces never land three bonus symbols";
        switch (kind) {
        case 1: EXPECT_TRUE(cells >= 1 && cells <= 15); break;
        case 2: EXPECT_TRUE(cells >= 6 && cells <= 15); break;
        case 3: EXPECT_TRUE(reels >= 1 && reels <= 5); break;
        case 4:
            // Kind 4 takes reel 0 and at least one more, so its count of whole reels starts at 2
            // where kind 3's starts at 1.
            EXPECT_TRUE(b.wild_str[0][0].stat && b.wild_str[0][1].stat && b.wild_str[0][2].stat);
            EXPECT_TRUE(reels >= 2 && reels <= 5);
            break;
        default: ADD_FAILURE() << "event kind " << kind;
        }
    }
    // Any kind outside 1 to 4 has already failed in the switch, so a size of 4 means that each
    // kind was built at least once.
    EXPECT_EQ(kinds.size(), 4u);
    EXPECT_GT(awards, 0);
    EXPECT_GE(symbols.size(), 8u);
}

TEST_F(G06BuilderTest, NoEventBelowOneHundredNorOnAFreeSpinWithNothingToPay) {
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        engine::Random::seed(seed);
        build(95);
        EXPECT_FALSE(b.cbox.event1sw);
        EXPECT_EQ(b.cbox.yegonum, 0);
    }
    // A free spin that is neither the last nor the big point: an event only
    // when its draw lets it pay part of the bank, then by the bank's rung.
    std::set<bool> switched;
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        engine::Random::seed(seed);
        // This stays on until the fixture is torn down, so the base-game loop has to come first.
        pub_static::playstr.freespinsw = true;
        pub_static::freestr.su = 5;
        pub_static::freestr.big_point = 2;
        // Set again before each build, since a free spin that pays takes its win out of the bank.
        // With a target of 0, only these 5000 can bring an event.
        pub_static::freestr.jumsu = 5000;
        build(0);
        // win_sw is the build's own decision, so it is read after the build. Both values must turn
        // up over the seeds, or the equality below would be tested one way only.
        switched.insert(pub_static::freestr.win_sw);
        EXPECT_EQ(b.cbox.event1sw, pub_static::freestr.win_sw);
        EXPECT_EQ(b.cbox.yegonum, b.cbox.event1sw ? 1 : 0);
    }
    EXPECT_EQ(switched.size(), 2u);
}

}  // namespace
