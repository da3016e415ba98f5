// Game g05's builder in strict mode: its events and acceptance, and the play
// mode 4 target.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/content.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "engine/testing.h"
#include "framework/pg_buttoncheck.h"
#include "framework/pub_symbol_spin.h"
#include "games/g04/g04_cbox.h"
#include "games/g05/g05_bgact.h"
#include "games/g05/g05_cbox.h"
#include "games/g05/g05_event1.h"
#include "games/g05/g05_main.h"
#include "games/g05/g05_yego.h"
#include "games/register_all.h"
#include "session/enums.h"
#include "session/pub_static.h"
#include "tests/games/play_state.h"

namespace {

using games::R_0B;
using games::R_0W;

// The builder on its own, with its acceptance rule reachable.
class Builder : public g05_cbox {
public:
    using g05_cbox::Cbox_Accept;
};

class G05Builder : public gametest::BuilderTest {
protected:
    // Builds spins for `amount` until one carries an event (at most `tries`).
    bool build_event(Builder& b, int amount, int tries = 200) {
        // The amount stays the same over the tries while the random stream moves on, so each try
        // is a new draw for one amount.
        b.test_jumsu = amount;
        for (int k = 0; k < tries; ++k) {
            build(b);
            // On true, b still holds the layout with the event, which the caller then inspects.
            // After the last try it holds a spin without one, so callers must check the result.
            if (b.cbox.event1sw) return true;
        }
        return false;
    }
    // One spin's build, its decisions cleared first as a spin start does.
    static void build(Builder& b) {
        games::clear_spin_decisions(b.cbox);
        // clear_spin_decisions is handed only the cbox, so the line and extra win in playstr are
        // zeroed here. A test that compares them with one spin's win relies on it.
        pub_static::playstr.jumsu = pub_static::playstr.addjumsu = 0;
        b.Cbox();
    }
    // As a member it lives as long as the fixture object, so strict mode covers the whole test
    // body.
    engine::testing::StrictScope strict;
};

TEST_F(G05Builder, BaseEventTurnsEveryCellOfThreeSymbolsWild) {
    Builder b;
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::seed(seed);
        // The amounts run from 1000 to 1500: seed 1 gives 1100, seed 5 gives 1500 and seed 6 gives
        // 1000.
        ASSERT_TRUE(build_event(b, 1000 + 100 * int(seed % 6)));
        EXPECT_EQ(b.cbox.event1kind, 3);
        EXPECT_EQ(b.cbox.yegonum, 0) << "no preview while the reels spin";
        const std::set<int> kinds{b.cbox.evsymbol_kind1, b.cbox.evsymbol_kind2, b.cbox.evsymbol_kind3};
        // The set drops duplicates, so a size of 3 means that the three symbols differ. The checks
        // below need that, hence the ASSERT.
        ASSERT_EQ(kinds.size(), 3u);
        for (int k : kinds) EXPECT_TRUE(k >= 0 && k <= 9) << k;
        std::set<int> turned;
        int wild = 0;
        for (int i = 0; i < 5; ++i)
            for (int r = 0; r < 3; ++r) {
                // The choice is made on the strip face in reelattr, which keeps its symbol. Only
                // reeldim shows the wild, and an unmarked cell has -1 as its reelkind.
                const bool chosen = kinds.count(b.reelattr[i][r]) != 0;
                EXPECT_EQ(b.wild_str[i][r].stat, chosen);
                EXPECT_EQ(b.reeldim[i][r], chosen ? R_0W : b.reelattr[i][r]);
                EXPECT_EQ(b.wild_str[i][r].reelkind, chosen ? R_0W : -1);
                if (chosen) {
                    ++wild;
                    turned.insert(b.reelattr[i][r]);
                }
            }
        EXPECT_GE(wild, 3);
        // Comparing the sets shows that no chosen symbol was missing from the window, which is
        // also why at least 3 cells turn wild.
        EXPECT_EQ(turned, kinds) << "each of the three symbols showed";
    }
}

TEST_F(G05Builder, FreeEventTurnsExactlyFiveStripCellsWild) {
    Builder b;
    auto& fs = pub_static::freestr;
    pub_static::playstr.freespinsw = true;
    int events = 0;
    // Stops at ten events or after 60 seeds, whichever comes first. The floor of 5 after the loop
    // makes sure that enough event spins were checked.
    for (uint64_t seed = 1; seed <= 60 && events < 10; ++seed) {
        engine::Random::seed(seed);
        // The free-spin state is set again for each seed, since a build may take its win out of
        // the bank.
        fs.su = 6;
        fs.big_point = 2;
        fs.jumsu = 2000;
        b.test_jumsu = 0;
        build(b);
        if (!b.cbox.event1sw) continue;
        ++events;
        int marked = 0;
        for (int i = 0; i < 5; ++i)
            for (int r = 0; r < 3; ++r) {
                if (!b.wild_str[i][r].stat) {
                    EXPECT_EQ(b.reeldim[i][r], b.reelattr[i][r]);
                    continue;
                }
                ++marked;
                EXPECT_EQ(b.reeldim[i][r], R_0W);
                EXPECT_NE(b.reelattr[i][r], R_0W) << "a strip wild is never chosen";
                EXPECT_NE(b.reelattr[i][r], R_0B) << "a bonus cell is never chosen";
            }
        EXPECT_EQ(marked, 5);
        // In a free spin these fields hold the wild itself, not symbols picked to turn wild as in
        // the base event.
        EXPECT_EQ(b.cbox.evsymbol_kind1, R_0W);
        EXPECT_EQ(b.cbox.evsymbol_kind3, R_0W);
    }
    EXPECT_GE(events, 5);
}

TEST_F(G05Builder, RetriggerKeepsAtLeastOneInTheBank) {
    Builder b;
    auto& fs = pub_static::freestr;
    pub_static::playstr.freespinsw = true;
    // Set by hand because no build runs here: Cbox_Accept is called directly, in the state of a
    // free spin that awards more free spins.
    b.cbox.freespin = true;
    struct Case {
        int bank, linewin;
        bool accepted;
        int bank_after;
    };
    // The line win must stay below the bank. With 300 in it, 295 is taken and leaves 5, while 300
    // would leave nothing and is refused. A refusal leaves the bank as it was.
    for (const Case& c : {Case{300, 300, false, 300}, Case{300, 0, true, 300}, Case{300, 295, true, 5},
                          Case{300, 305, false, 300}, Case{1000, 600, true, 400}}) {
        SCOPED_TRACE(testing::Message() << c.bank << " " << c.linewin);
        fs.jumsu = c.bank;
        EXPECT_EQ(b.Cbox_Accept(0, c.linewin), c.accepted);
        EXPECT_EQ(fs.jumsu, c.bank_after);
        if (c.accepted) {
            EXPECT_EQ(b.cbox.GetJumsu, c.linewin);
        }
    }
}

TEST_F(G05Builder, PlayModeFourTargetIsPaidInFull) {
    // The other tests set the amount through test_jumsu. Here test mode is off, and the target
    // comes from iPreRevealWinValue and the level.
    pub_static::GAME_TEST_MODE = false;
    pub_static::loginstr.SeverPlayMode = 4;
    pub_static::stgs.iPreRevealWinValue = 100;
    Builder b;
    struct Case {
        int level, target;
    };
    // The target is 100 divided by the level, rounded down: 33 at level 3 and 14 at level 7. Level
    // 0 gives 0.
    for (const Case& c : {Case{3, 33}, Case{0, 0}, Case{1, 100}, Case{7, 14}}) {
        for (uint64_t seed = 1; seed <= 4; ++seed) {
            SCOPED_TRACE(testing::Message() << "level " << c.level << " seed " << seed);
            engine::Random::seed(seed);
            pub_static::playstr.gamelevel = c.level;
            pub_static::freestr.jumsu = 0;
            build(b);
            EXPECT_EQ(b.spin_amount(), c.target);
            const auto& ps = pub_static::playstr;
            // An award spin keeps part or all of its target in the bank for the free spins, so the
            // bank counts towards the target. It is left out of the playstr check below, which
            // covers only what this spin pays.
            const int bank = b.cbox.freespin ? pub_static::freestr.jumsu : 0;
            EXPECT_EQ(b.cbox.GetJumsu + b.cbox.AddJumsu + bank, c.target) << "paid in full";
            EXPECT_EQ(ps.jumsu + ps.addjumsu, (b.cbox.GetJumsu + b.cbox.AddJumsu) * c.level);
            // Of the four targets only 33 and 14 get here, since 0 and 100 are multiples of 5.
            if (c.target % 5 != 0 && !b.cbox.freespin) {
                // No line pays it exactly: from try 1000 a smaller line win
                // and the rest as extra win.
                EXPECT_EQ(b.search_notes().row, games::AcceptRow::addwin);
                EXPECT_GE(b.search_notes().accepted_try, 1000);
                EXPECT_GT(b.cbox.AddJumsu, 0);
            }
        }
    }
}

// The base game on amounts no line pays exactly, in g05 as in g04: until try
// 1000 only the exact amount is taken; from there a smaller line win with the
// rest as extra win; an amount below the least line pay (1 to 4) meets no
// row and after a cycle of misses becomes an award of 3 bonus symbols
// carrying it.
template <class B>
void expect_base_rows_on_odd_amounts() {
    struct Case {
        int amount;
        bool award;
    };
    // Lines pay at least 5 and in steps of 5. So 1 to 4 must become awards, while 13 can be split,
    // for instance into a line win of 10 and an extra win of 3.
    const Case cases[] = {{1, true}, {2, true}, {3, true}, {4, true}, {13, false}, {33, false}, {58, false}, {97, false}};
    // One builder serves all cases, so what a spin leaves behind has to be cleared before each
    // build.
    B b;
    for (const Case& c : cases)
        for (uint64_t seed = 1; seed <= 3; ++seed) {
            SCOPED_TRACE(testing::Message() << "amount " << c.amount << " seed " << seed);
            engine::Random::seed(seed);
            pub_static::freestr = {};
            pub_static::stgs.iPlayWin = c.amount;
            games::clear_spin_decisions(b.cbox);
            b.Cbox();
            const games::SearchNotes& n = b.search_notes();
            if (c.award) {
                ASSERT_TRUE(b.cbox.freespin);
                EXPECT_EQ(b.cbox.freesu, 3);
                EXPECT_EQ(n.award, games::AwardFrom::give_up);
                // Expected to be 1 in each of the twelve award builds of this one builder, so the
                // count must start anew with every build.
                EXPECT_EQ(b.cycles(), 1);
                EXPECT_EQ(pub_static::freestr.jumsu, c.amount) << "the bank carries it";
                EXPECT_EQ(b.cbox.GetJumsu + b.cbox.AddJumsu, 0);
                continue;
            }
            ASSERT_FALSE(b.cbox.freespin);
            EXPECT_EQ(n.row, games::AcceptRow::addwin);
            EXPECT_GE(n.accepted_try, 1000) << "never before the extra win is on";
            EXPECT_GT(b.cbox.GetJumsu, 0);
            EXPECT_GT(b.cbox.AddJumsu, 0);
            EXPECT_EQ(b.cbox.GetJumsu + b.cbox.AddJumsu, c.amount);
            // Ties the recorded win to the layout: the symbols themselves must pay what GetJumsu
            // says, not just add up with the extra win.
            EXPECT_EQ(gametest::line_pay(b), b.cbox.GetJumsu);
        }
}

// The amount is passed in stgs.iPlayWin here, and the builders are made inside the template, so
// the fixture only resets the globals and holds strict mode.
class OddAmounts : public ::testing::Test {
protected:
    void SetUp() override { games::testing::reset_play_state(30); }
    void TearDown() override { pub_static::reset_run(); }
    engine::testing::StrictScope strict;
};

TEST_F(OddAmounts, BaseGameRowsAsInG04) {
    // Both games run the same expectations, so a change to the acceptance rows of one that the
    // other does not share fails here.
    expect_base_rows_on_odd_amounts<g05_cbox>();
    expect_base_rows_on_odd_amounts<g04_cbox>();
}

}  // namespace
