// Game t11's builder in strict mode: the wild block's size by its centre,
// the free-spin growth by the topmost wild's row, the reel fill's distinct
// whole reels and the bonus rule of free spins.
#include <gtest/gtest.h>

#include <set>

#include "engine/random.h"
#include "games/t11/t11_cbox.h"
#include "session/pub_static.h"
#include "tests/games/play_state.h"

namespace {

using games::R_0B;
using games::R_0W;

// Drives t11_cbox in two ways: a test either writes a window and calls one step on it, such as
// MarkWildBlock or GrowWilds, or runs a whole build with an event pinned through forced. Both
// routes leave their result in reeldim (the symbols) and wild_str (the marks), which the tests
// read back. The random engine, pub_static::playstr and pub_static::freestr are shared state, so a
// test seeds or fills what it needs before each build.
class Builder : public t11_cbox {
public:
    // An event forced on every base-game spin that is no award (0: none).
    int forced = 0;
    // The outer list goes by reel and the inner one by row from the top. Only reeldim is written:
    // reelattr and the wild_str marks keep what they held.
    void window(std::initializer_list<std::initializer_list<int>> reels) {
        int i = 0;
        for (auto reel : reels) {
            int j = 0;
            for (int v : reel) reeldim[i][j++] = v;
            ++i;
        }
    }
    // Counts marked cells, not wild symbols, so a wild that no event marked adds nothing.
    int area() const {
        int n = 0;
        for (const auto& reel : wild_str)
            for (int j = 0; j < kRows; ++j) n += reel[j].stat;
        return n;
    }
    using t11_cbox::Cbox_EventRewrite;

protected:
    void CboxEventSet() override {
        t11_cbox::CboxEventSet();
        // The game decides first, so cbox.freespin is known here. Award spins and free spins keep
        // the game's own choice; on other spins the forced kind replaces it.
        if (forced == 0 || cbox.freespin || pub_static::playstr.freespinsw) return;
        cbox.event1sw = true;
        cbox.event1kind = forced;
    }
};

class T11Builder : public gametest::BuilderAlone<Builder> {
protected:
    void SetUp() override {
        BuilderAlone::SetUp();
        pub_static::playstr.gamebet = 40;
    }
};

TEST_F(T11Builder, WildBlockCoversTheWindowAroundItsCentre) {
    struct Case {
        int reel, row, cells;
    };
    // The block reaches one cell each way and is cut at the edges: centre 0,0 keeps 2 reels by 2
    // rows, 4 cells; 0,1 keeps 2 by 3, 6 cells; 3,2 covers reels 2-4 and rows 1-3, all 9.
    const Case cases[] = {{0, 0, 4}, {4, 3, 4}, {0, 1, 6}, {2, 0, 6}, {2, 1, 9}, {3, 2, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "centre " << c.reel << "," << c.row);
        // Marks left by the previous centre would be added to area().
        for (auto& reel : b.wild_str)
            for (auto& cell : reel) cell = WILD_STR{};
        b.window({{0, 1, 2, 3}, {0, 1, 2, 3}, {0, 1, 2, 3}, {0, 1, 2, 3}, {0, 1, 2, 3}});
        b.MarkWildBlock(c.reel, c.row);
        EXPECT_EQ(b.area(), c.cells);
        EXPECT_TRUE(b.wild_str[c.reel][c.row].act);
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < 4; ++j) {
                const bool in = std::abs(i - c.reel) <= 1 && std::abs(j - c.row) <= 1;
                EXPECT_EQ(b.reeldim[i][j] == R_0W, in) << i << "," << j;
            }
    }
}

TEST_F(T11Builder, WildBlockCentreTakesTheReelFromTheFirstDrawAndTheRowFromTheSecond) {
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        // Makes the two draws ahead to learn the centre, then seeds again so that
        // Cbox_EventRewrite meets the same sequence. This holds only while the centre's reel and
        // row are the first two draws it makes; another draw before them would shift both.
        engine::Random::seed(seed);
        const int reel = engine::Random::Range(0, 5);
        const int row = engine::Random::Range(0, 4);
        engine::Random::seed(seed);
        for (auto& r : b.wild_str)
            for (auto& cell : r) cell = WILD_STR{};
        b.cbox.event1kind = T11EVENT::WILD_BLOCK;
        b.Cbox_EventRewrite();
        // act is set on the centre alone, while stat marks the whole block.
        int centres = 0;
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < 4; ++j) centres += b.wild_str[i][j].act;
        EXPECT_EQ(centres, 1) << "seed " << seed;
        EXPECT_TRUE(b.wild_str[reel][row].act) << "seed " << seed << ": centre " << reel << "," << row;
    }
}

TEST_F(T11Builder, TopmostWildGrowsUpAndDown) {
    // Reel 0: wild on row 0; reel 1: row 3; reel 2: row 1 with a second
    // wild on row 3; reel 3: none; reel 4: row 2.
    b.window({{R_0W, 1, 2, 3}, {0, 1, 2, R_0W}, {0, R_0W, 2, R_0W}, {0, 1, 2, 3}, {0, 1, R_0W, 3}});
    b.GrowWilds();
    // A wild takes the rows next to it that exist: row 0 gives rows 0-1, row 3 gives 2-3, row 1
    // gives 0-2 and row 2 gives 1-3. Reel 2 ends all wild only because its row 3 already was.
    const int after[5][4] = {{R_0W, R_0W, 2, 3}, {0, 1, R_0W, R_0W}, {R_0W, R_0W, R_0W, R_0W}, {0, 1, 2, 3},
                             {0, R_0W, R_0W, R_0W}};
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 4; ++j) EXPECT_EQ(b.reeldim[i][j], after[i][j]) << i << "," << j;
    EXPECT_TRUE(b.wild_str[2][1].act);
    EXPECT_FALSE(b.wild_str[2][3].stat) << "a second wild grows nothing";
    EXPECT_EQ(b.area(), 2 + 2 + 3 + 0 + 3);
}

TEST_F(T11Builder, ReelFillCoversDistinctWholeReelsWithOneSymbol) {
    b.forced = T11EVENT::REEL_FILL;
    std::set<int> counts, symbols;
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        engine::Random::seed(seed);
        build(200);
        if (!b.cbox.event1sw) continue;
        int reels = 0;
        // Reel 0's fill symbol is what the other filled reels are compared with; -2 means reel 0
        // is not filled, and the comparison is left out.
        const int s = b.wild_str[0][0].stat ? b.wild_str[0][0].reelkind : -2;
        for (int i = 0; i < 5; ++i) {
            const bool filled = b.wild_str[i][0].stat;
            reels += filled;
            for (int j = 0; j < 4; ++j) {
                EXPECT_EQ(b.wild_str[i][j].stat, filled);
                if (filled) {
                    EXPECT_EQ(b.reeldim[i][j], b.wild_str[i][0].reelkind);
                }
            }
            if (filled && s != -2) {
                EXPECT_EQ(b.wild_str[i][0].reelkind, s) << "one fill symbol";
            }
            if (filled) symbols.insert(b.wild_str[i][0].reelkind);
        }
        counts.insert(reels);
        EXPECT_EQ(b.cbox.yegonum, 1) << "the fill runs as the preview";
    }
    for (int n : counts) EXPECT_TRUE(n >= 2 && n <= 5) << n;
    EXPECT_EQ(symbols.count(R_0B), 0u);
}

TEST_F(T11Builder, FreeSpinsNeverTakeThreeDrawnBonusSymbolsWithoutAnAward) {
    auto& fs = pub_static::freestr;
    pub_static::playstr.freespinsw = true;
    for (uint64_t seed = 1; seed <= 80; ++seed) {
        engine::Random::seed(seed);
        // One spin left makes this the last free spin, which pays the whole bank: the 40 comes
        // from fs.jumsu although build is given 0. The three fields are set again for each seed
        // because a build pays out of them.
        fs.su = 1;
        fs.big_point = 0;
        fs.jumsu = 40;
        build(0);
        if (b.cbox.freespin) continue;
        int bonus = 0;
        // Counted in reelattr, because grown wilds overwrite cells of reeldim and could hide a
        // bonus symbol.
        for (const auto& reel : b.reelattr)
            for (int j = 0; j < 4; ++j) bonus += reel[j] == R_0B;
        EXPECT_LT(bonus, 3) << seed;
        EXPECT_EQ(pub_static::playstr.jumsu + pub_static::playstr.addjumsu, 40);
    }
}

}  // namespace
