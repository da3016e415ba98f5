// Game g11's builder in strict mode: the event kind drawn on every try from
// its two tables, the big meteor (only above 1199, at least three new wilds),
// the pushes that bring a whole wild stack into the window, the free-spin
// acceptance of the big meteor, and the stack numbering of its strips.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/random.h"
#include "engine/testing.h"
#include "framework/pub_symbol_spin.h"
#include "games/common/line_scorer.h"
#include "games/g11/g11_cbox.h"
#include "games/g11/g11_def.h"
#include "games/g11/g11_event1.h"
#include "games/g11/g11_main.h"
#include "games/g11/g11_yego.h"
#include "session/enums.h"
#include "session/pub_static.h"

namespace {

using games::R_0B;
using games::R_0W;
constexpr int kRows = 4;

// The builder on its own, with its per-try event step and acceptance rule
// reachable.
class Builder : public g11_cbox {
public:
    using g11_cbox::Cbox_Accept;
    using g11_cbox::Cbox_TryEvent;
};

class G11Builder : public ::testing::Test {
protected:
    void SetUp() override {
        pub_static::reset_run();
        pub_static::playstr.gamelevel = 1;
        pub_static::playstr.gamebet = 40;
        pub_static::playstr.line_par_bet = 1;
        pub_static::GAME_TEST_MODE = true;
        b.use_test_jumsu = true;
    }
    void TearDown() override { pub_static::GAME_TEST_MODE = false; }

    // One spin's build, its decisions cleared first as a spin start does.
    void build(int amount) {
        games::clear_spin_decisions(b.cbox);
        pub_static::playstr.jumsu = pub_static::playstr.addjumsu = 0;
        b.test_jumsu = amount;
        b.Cbox();
    }
    // A window where a push of every kind finds a reel: reel 0 shows the
    // bottom of a stack at its top, reel 1 the top of one at its bottom.
    void pushable_window() {
        for (int i = 0; i < 5; ++i)
            for (int r = 0; r < kRows; ++r) b.reeldim[i][r] = b.reelattr[i][r] = i + r;
        b.reeldim[0][0] = b.reelattr[0][0] = R_0W;
        b.reeldim[1][3] = b.reelattr[1][3] = R_0W;
        b.reeldim[1][2] = b.reelattr[1][2] = R_0W;
    }

    Builder b;
    engine::testing::StrictScope strict;
};

// Each try draws its kind from the game's table; kind 4 needs an amount
// above 1199 and otherwise becomes no event (base game) or a push (free spins).
TEST_F(G11Builder, KindTablesForBaseAndFreeSpins) {
    struct Case {
        bool free;
        int amount;
        std::map<int, double> share;  // kind -> expected share of the draws
    };
    const Case cases[] = {
        {false, 2000, {{0, 0.4}, {1, 0.2}, {2, 0.2}, {3, 0.1}, {4, 0.1}}},
        {false, 1199, {{0, 0.5}, {1, 0.2}, {2, 0.2}, {3, 0.1}, {4, 0.0}}},
        {false, 1200, {{0, 0.4}, {1, 0.2}, {2, 0.2}, {3, 0.1}, {4, 0.1}}},
        {true, 2000, {{0, 0.0}, {1, 0.3}, {2, 0.3}, {3, 0.2}, {4, 0.2}}},
        // A drawn 4 becomes a push of kind 1, 2 or 3, each a third of it.
        {true, 0, {{0, 0.0}, {1, 0.3 + 0.2 / 3}, {2, 0.3 + 0.2 / 3}, {3, 0.2 + 0.2 / 3}, {4, 0.0}}},
    };
    engine::Random::seed(7);
    constexpr int kDraws = 20000;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.free ? "free " : "base ") << c.amount);
        pub_static::playstr.freespinsw = c.free;
        b.cbox.GetJumsu = c.amount;
        std::map<int, int> seen;
        for (int n = 0; n < kDraws; ++n) {
            pushable_window();
            b.CbStr.next_sw = true;
            b.Cbox_TryEvent();
            ++seen[b.cbox.event1kind];
            EXPECT_EQ(b.cbox.event1sw, b.cbox.event1kind != 0) << "every kind finds its reel here";
        }
        for (const auto& [kind, share] : c.share) {
            SCOPED_TRACE(kind);
            EXPECT_NEAR(double(seen[kind]) / kDraws, share, 0.015);
        }
    }
}

// The pushes rewrite the reels that meet their kind's condition, with the
// direction and the steps the show needs; other reels stay as they were.
TEST_F(G11Builder, PushesTakeTheReelsOfTheirKind) {
    struct Case {
        int kind;
        bool reel0, reel1;  // pushed
    };
    pub_static::playstr.freespinsw = false;
    b.cbox.GetJumsu = 500;
    for (const Case& c : {Case{1, true, false}, Case{2, false, true}, Case{3, true, true}}) {
        SCOPED_TRACE(c.kind);
        // Draw until the table gives the wanted kind.
        for (int n = 0; n < 1000; ++n) {
            pushable_window();
            b.Cbox_TryEvent();
            if (b.cbox.event1kind == c.kind) break;
        }
        ASSERT_EQ(b.cbox.event1kind, c.kind);
        ASSERT_TRUE(b.cbox.event1sw);
        EXPECT_EQ(b.wild_str[0][0].stat, c.reel0);
        EXPECT_EQ(b.wild_str[1][0].stat, c.reel1);
        if (c.reel0) {
            EXPECT_EQ(b.wild_str[0][0].group, g11_cbox::kPushDown);
            EXPECT_EQ(b.wild_str[0][0].reelkind, 3) << "one wild shown: three steps";
        }
        if (c.reel1) {
            EXPECT_EQ(b.wild_str[1][0].group, g11_cbox::kPushUp);
            EXPECT_EQ(b.wild_str[1][0].reelkind, 2);
        }
        for (int i = 0; i < 5; ++i)
            for (int r = 0; r < kRows; ++r) {
                const bool pushed = (i == 0 && c.reel0) || (i == 1 && c.reel1);
                EXPECT_EQ(b.reeldim[i][r], pushed ? R_0W : b.reelattr[i][r]);
            }
    }
    // A reel already all wild, or without a wild at either edge, is never pushed.
    pushable_window();
    b.reeldim[0][3] = b.reelattr[0][3] = R_0W;
    b.reeldim[1][3] = b.reelattr[1][3] = 7;
    b.reeldim[1][2] = b.reelattr[1][2] = 7;
    for (int n = 0; n < 200; ++n) {
        b.Cbox_TryEvent();
        EXPECT_TRUE(!b.cbox.event1sw || b.cbox.event1kind == 4);
    }
}

// The big meteor comes only above 1199 points and turns at least three
// cells wild that were not; nothing else of the window changes.
TEST_F(G11Builder, BigMeteorMakesAtLeastThreeNewWildsOnlyAbove1199) {
    int meteors = 0;
    for (uint64_t seed = 1; seed <= 400 && meteors < 25; ++seed) {
        engine::Random::seed(seed);
        const int amount = seed % 2 ? 1199 : 1200 + int(seed % 7) * 400;
        build(amount);
        if (!b.cbox.event1sw || b.cbox.event1kind != 4) continue;
        SCOPED_TRACE(testing::Message() << "seed " << seed << " amount " << amount);
        ASSERT_GT(amount, 1199);
        ++meteors;
        int made = 0;
        for (int i = 0; i < 5; ++i)
            for (int r = 0; r < kRows; ++r) {
                const WILD_STR& c = b.wild_str[i][r];
                if (!c.stat) {
                    EXPECT_EQ(b.reeldim[i][r], b.reelattr[i][r]);
                    continue;
                }
                ++made;
                EXPECT_EQ(c.reelkind, R_0W);
                EXPECT_EQ(b.reeldim[i][r], R_0W);
                EXPECT_NE(b.reelattr[i][r], R_0W) << "only new wilds are marked";
            }
        EXPECT_GE(made, 3);
        EXPECT_LE(made, 15);
    }
    EXPECT_GE(meteors, 10);
}

// In free spins the big meteor pays any line win up to the amount; on the
// big-point spin the rest goes back to the bank, on the last spin it is the
// extra win (without the extra win only the whole amount on the lines).
TEST_F(G11Builder, BigMeteorInFreeSpinsPaysUpToTheAmount) {
    auto& fs = pub_static::freestr;
    pub_static::playstr.freespinsw = true;
    b.cbox.event1sw = true;
    b.cbox.event1kind = 4;
    fs.big_point = 3;
    struct Case {
        int su;
        bool addwin;
        int linewin;
        bool accepted;
        int bank_after, extra;
    };
    const int T = 2000;
    for (const Case& c : {Case{3, true, 300, true, 1700, 0}, Case{3, true, 2000, true, 0, 0},
                          Case{3, true, 0, false, 0, 0}, Case{3, true, 2005, false, 0, 0},
                          Case{1, true, 300, true, 0, 1700}, Case{1, false, 300, false, 0, 0},
                          Case{1, false, 2000, true, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << "su " << c.su << " addwin " << c.addwin << " h " << c.linewin);
        fs.su = c.su;
        fs.jumsu = 0;
        pub_static::ADDWIN_USE = c.addwin;
        b.cbox.GetJumsu = T;
        b.cbox.AddJumsu = 0;
        EXPECT_EQ(b.Cbox_Accept(T, c.linewin), c.accepted);
        if (!c.accepted) continue;
        EXPECT_EQ(b.cbox.GetJumsu, c.linewin);
        EXPECT_EQ(fs.jumsu, c.bank_after);
        EXPECT_EQ(b.cbox.AddJumsu, c.extra);
    }
    pub_static::ADDWIN_USE = true;
}

// Every wild of the strip belongs to a run of exactly four, numbered 0-3
// from its lowest position, and no run crosses from position 99 to 0.
TEST(G11Strips, WildRunsOfFourAreNumberedAsStackPieces) {
    const games::StripTable& strip = *games::module_tables("g11")->D_REEL;
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(strip[i][99] == R_0W && strip[i][0] == R_0W);
        int runs = 0;
        for (size_t p = 0; p < 100; ++p) {
            if (strip[i][p] != R_0W) {
                EXPECT_EQ(G11_REEL_ANI[i][p], 0);
                continue;
            }
            const bool starts = p == 0 || strip[i][p - 1] != R_0W;
            if (!starts) continue;
            ++runs;
            for (size_t k = 0; k < 4; ++k) {
                ASSERT_LT(p + k, 100u);
                EXPECT_EQ(strip[i][p + k], R_0W);
                EXPECT_EQ(G11_REEL_ANI[i][p + k], int(k));
            }
            EXPECT_TRUE(p + 4 >= 100 || strip[i][p + 4] != R_0W) << "a run of exactly four at " << p;
        }
        EXPECT_EQ(runs, 3);
    }
}

}  // namespace
