// Game g09's builder in strict mode: each gem kind's cells and colours, the
// bonus rule of event tries, kind 3 on every free-spin try and a retrigger's
// bonus symbols clear of its wild reels.
#include <gtest/gtest.h>

#include <set>

#include "engine/random.h"
#include "games/g09/g09_cbox.h"
#include "session/pub_static.h"
#include "tests/games/play_state.h"

namespace {

using games::R_0B;
using games::R_0W;

constexpr int kRows = 3;

class G09Builder : public gametest::TestModeBuilder<gametest::ForcedEvent<g09_cbox>, 30> {
protected:
    static int bonus(const int (&w)[games::REEL_COUNT][games::MAX_ROWS]) {
        int n = 0;
        for (int i = 0; i < 5; ++i)
            for (int r = 0; r < kRows; ++r) n += w[i][r] == R_0B;
        return n;
    }
    int picked() const {
        int n = 0;
        for (int i = 0; i < 5; ++i)
            for (int r = 0; r < kRows; ++r) n += b.Picked(i, r);
        return n;
    }
    // A picked cell shows the wild, any other the strips' face.
    void expect_window_of_the_picks() const {
        for (int i = 0; i < 5; ++i)
            for (int r = 0; r < kRows; ++r)
                EXPECT_EQ(b.reeldim[i][r], b.Picked(i, r) ? R_0W : b.reelattr[i][r]) << i << "," << r;
    }
};

// Kind 1: every cell shows colour 0 or 1, the drawn colour's cells (3 or
// more) are wild. Kind 2: 3 to 15 wild cells, colours 0-3. Both take at
// most one bonus symbol on the strips' window and pay the amount.
TEST_F(G09Builder, EachPaidKindPicksItsCellsAndColours) {
    struct Case {
        int kind;
        int fewest, most;
        int colours;
    };
    for (const Case& c : {Case{g09_cbox::COLOUR, 3, 15, 2}, Case{g09_cbox::CELLS, 3, 15, 4}}) {
        b.forced = c.kind;
        std::set<int> counts, colours;
        for (uint64_t seed = 1; seed <= 120; ++seed) {
            SCOPED_TRACE(testing::Message() << "kind " << c.kind << " seed " << seed);
            engine::Random::seed(seed);
            const int amount = 100 + 50 * int(seed % 12);
            build(amount);
            if (b.cbox.freespin || !b.cbox.event1sw) continue;
            ASSERT_EQ(b.cbox.event1kind, c.kind);
            const int n = picked();
            EXPECT_GE(n, c.fewest);
            EXPECT_LE(n, c.most);
            counts.insert(n);
            for (int i = 0; i < 5; ++i)
                for (int r = 0; r < kRows; ++r) {
                    const int col = b.GemColour(i, r);
                    EXPECT_GE(col, 0);
                    EXPECT_LT(col, c.colours);
                    colours.insert(col);
                    if (c.kind == g09_cbox::COLOUR) {
                        EXPECT_EQ(b.Picked(i, r), col == b.cbox.evsymbol_kind1);
                    }
                }
            expect_window_of_the_picks();
            EXPECT_LE(bonus(b.reelattr), 1) << "an event try with two bonus symbols is refused";
            expect_paid(amount);
        }
        EXPECT_EQ(int(colours.size()), c.colours);
        EXPECT_GE(counts.size(), 4u);
    }
}

// The event's kind is 1 or 2 for a paid spin, none on an award and none
// below the lowest band.
TEST_F(G09Builder, PaidSpinsDrawKindOneOrTwo) {
    std::set<int> kinds;
    int below = 0;
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        engine::Random::seed(seed);
        build(90);
        below += b.cbox.event1sw;
        build(1600);
        if (b.cbox.freespin) {
            EXPECT_FALSE(b.cbox.event1sw) << "an award has no event";
            continue;
        }
        if (b.cbox.event1sw) kinds.insert(b.cbox.event1kind);
        EXPECT_LE(bonus(b.reelattr), b.cbox.event1sw ? 1 : 2);
    }
    EXPECT_EQ(below, 0);
    EXPECT_EQ(kinds, (std::set<int>{1, 2}));
}

// Every free spin carries kind 3: 1 to 4 whole wild reels of one colour (2
// or 3), every other reel two colours; a retrigger shows exactly its bonus
// symbols, none under a wild reel; the feature's bank is paid exactly.
TEST_F(G09Builder, EveryFreeSpinTryIsKindThreeAndARetriggerKeepsItsBonusClear) {
    auto& fs = pub_static::freestr;
    pub_static::playstr.freespinsw = true;
    std::set<int> reels;
    int retriggers = 0;
    for (uint64_t seed = 1; seed <= 120; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::seed(seed);
        // The last spin of a large bank retriggers one time in two.
        fs.su = seed % 2 ? 1 : 4;
        fs.big_point = 2;
        fs.jumsu = 6000;
        fs.win_sw = false;
        build(0);
        ASSERT_TRUE(b.cbox.event1sw);
        ASSERT_EQ(b.cbox.event1kind, g09_cbox::REELS);
        int wild_reels = 0;
        for (int i = 0; i < 5; ++i) {
            const bool all = b.Picked(i, 0) && b.Picked(i, 1) && b.Picked(i, 2);
            EXPECT_EQ(b.Picked(i, 0) || b.Picked(i, 1) || b.Picked(i, 2), all) << "reel " << i << " picked whole";
            wild_reels += all;
            const int c0 = b.GemColour(i, 0), c1 = b.GemColour(i, 1), c2 = b.GemColour(i, 2);
            for (int c : {c0, c1, c2}) EXPECT_TRUE(c == 2 || c == 3);
            EXPECT_EQ(all, c0 == c1 && c1 == c2) << "reel " << i;
        }
        EXPECT_GE(wild_reels, 1);
        EXPECT_LE(wild_reels, 4);
        reels.insert(wild_reels);
        expect_window_of_the_picks();
        if (b.cbox.freespin) {
            ++retriggers;
            EXPECT_EQ(bonus(b.reelattr), b.cbox.freesu);
            EXPECT_EQ(bonus(b.reeldim), b.cbox.freesu) << "no bonus symbol under a wild reel";
        } else {
            EXPECT_LE(bonus(b.reelattr), 2);
            if (fs.su == 1) {
                EXPECT_EQ(b.cbox.GetJumsu + b.cbox.AddJumsu, 6000) << "the last spin pays the bank";
                EXPECT_EQ(fs.jumsu, 0);
            }
        }
    }
    EXPECT_GT(retriggers, 10);
    EXPECT_GE(reels.size(), 3u);
}

}  // namespace
