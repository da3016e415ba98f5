// Game t15's builder on its own: the bat hit's block by its centre, the ball
// event's layout, amount and first try, the refusal of three balls on reel 0
// without it, the free spins' big wilds, and the ball values' sharing.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

#include "engine/random.h"
#include "games/t15/t15_cbox.h"
#include "session/pub_static.h"
#include "tests/games/play_state.h"

namespace {

using games::R_0W;
using games::R_QB;
// The tests work in two ways: some fill the window by hand and call one layout method, lay_bat_hit
// or lay_big_wilds, and the others run whole builds through the subclass below. Both read the
// result from reeldim, the scored window, and wild_str, the overlay, whose stat marks a covered
// cell. For a forced ball event the amount moves from GetJumsu to bonusjum before the tries begin,
// so the reels themselves must pay nothing.
constexpr int kRows = 3;

// The builder with event `kind` on every base-game spin (0: its own choice),
// counting the tries of the last build.
class Builder : public t15_cbox {
public:
    int kind = 0;
    int tries = 0;
    using t15_cbox::clear_overlay;

protected:
    // Lets the game decide first and then replaces its event, so an award drawn there is kept and
    // carries no forced event. The try counter restarts here because the event is set before the
    // tries of a build.
    void CboxEventSet() override {
        t15_cbox::CboxEventSet();
        tries = 0;
        if (kind == 0 || cbox.freespin) return;
        // The amount back from a ball event the builder drew itself.
        cbox.GetJumsu += cbox.bonusjum;
        cbox.bonusjum = 0;
        cbox.event1sw = true;
        cbox.event1kind = kind;
        // The ball event pays the whole amount itself: with 300 to pay, bonusjum becomes 300 and
        // the line target 0. A bat hit leaves the 300 in GetJumsu for the lines.
        if (kind == T15EVENT::BALL_VALUES) {
            cbox.bonusjum = cbox.GetJumsu;
            cbox.GetJumsu = 0;
        }
    }
    void Cbox_TryFilled() override {
        ++tries;
        t15_cbox::Cbox_TryFilled();
    }
};

class T15Builder : public gametest::BuilderAlone<Builder> {
protected:
    // Adds up the stat flags as 0 or 1, giving the number of covered cells in the whole window.
    int marked() const {
        int n = 0;
        for (const auto& reel : b.wild_str)
            for (int j = 0; j < kRows; ++j) n += reel[j].stat;
        return n;
    }
};

TEST_F(T15Builder, TheBatHitsABlockClippedToTheWindow) {
    struct Case {
        int a, b, cells;
    };
    // The expected size is reels times rows left inside the 5 by 3 window: a corner keeps 2 x 2 =
    // 4, the top of reel 2 keeps 3 x 2 = 6, the middle of reel 0 keeps 2 x 3 = 6, and centre 3,1
    // keeps all 9.
    for (const Case c : {Case{0, 0, 4}, Case{4, 2, 4}, Case{2, 0, 6}, Case{0, 1, 6}, Case{3, 1, 9}}) {
        SCOPED_TRACE(testing::Message() << "centre " << c.a << "," << c.b);
        // Overlay and window are both emptied for each case, so a mark or wild found afterwards
        // comes from this hit alone.
        b.clear_overlay(true);
        for (auto& reel : b.reeldim)
            for (int j = 0; j < kRows; ++j) reel[j] = 0;
        b.lay_bat_hit(c.a, c.b);
        EXPECT_EQ(marked(), c.cells);
        EXPECT_TRUE(b.wild_str[c.a][c.b].act);
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < kRows; ++j) {
                // A cell belongs to the block when it lies at most one reel and one row from the
                // centre; act is set on the centre cell only.
                const bool in = std::abs(i - c.a) <= 1 && std::abs(j - c.b) <= 1;
                EXPECT_EQ(b.wild_str[i][j].stat, in);
                EXPECT_EQ(b.reeldim[i][j], in ? R_0W : 0);
                EXPECT_EQ(b.wild_str[i][j].act, i == c.a && j == c.b);
            }
    }
}

TEST_F(T15Builder, TheBallEventIsTakenOnItsFirstTryWithNoLineWin) {
    b.kind = T15EVENT::BALL_VALUES;
    struct Case {
        int amount, least, most;
    };
    // The bounds grow with the amount, up to 12000, which must cover all 15 cells. The smallest
    // bound is 4, so the three balls on reel 0 are never enough alone.
    for (const Case c : {Case{50, 4, 6}, Case{52, 4, 6}, Case{300, 5, 9}, Case{12000, 15, 15}}) {
        for (uint64_t seed = 1; seed <= 10; ++seed) {
            SCOPED_TRACE(testing::Message() << "amount " << c.amount << " seed " << seed);
            engine::Random::seed(seed);
            b.cbox.bonusjum = 0;  // as every spin start clears it
            build(c.amount);
            if (b.cbox.freespin) continue;  // an award shows no event
            // One try is enough because the layout needs no line win to match; a second would mean
            // that the first window was refused.
            EXPECT_EQ(b.tries, 1);
            EXPECT_EQ(b.cbox.bonusjum, c.amount);
            EXPECT_EQ(pub_static::playstr.jumsu, 0);
            EXPECT_EQ(pub_static::playstr.addjumsu, 0);
            EXPECT_TRUE(b.cbox.event1sw);
            for (int j = 0; j < kRows; ++j) EXPECT_EQ(b.reeldim[0][j], R_QB);
            EXPECT_GE(marked(), c.least);
            EXPECT_LE(marked(), c.most);
            for (int i = 0; i < 5; ++i)
                for (int j = 0; j < kRows; ++j)
                    if (b.wild_str[i][j].stat) {
                        EXPECT_EQ(b.reeldim[i][j], R_QB);
                    }
        }
    }
}

TEST_F(T15Builder, ThreeBallsOnReel0AreRefusedWithoutTheBallEvent) {
    for (int kind : {0, int(T15EVENT::BAT_HIT)}) {
        b.kind = kind;
        // There is no seed per build, so the generator runs on and the 300 windows differ. The
        // amounts run from 0 to 400; build 17, for example, asks for 50 x 8 = 400.
        for (int k = 0; k < 300; ++k) {
            build(k % 4 == 0 ? 0 : 50 * (k % 9));
            // With kind 0 the builder may still draw the ball event itself, and then three balls
            // on reel 0 are right.
            if (b.cbox.event1sw && b.cbox.event1kind == T15EVENT::BALL_VALUES) continue;
            const bool balls = b.reelattr[0][0] == R_QB && b.reelattr[0][1] == R_QB && b.reelattr[0][2] == R_QB;
            EXPECT_FALSE(balls) << "kind " << kind << " build " << k;
        }
    }
}

TEST_F(T15Builder, BigWildsSlideIntoWholeWildReels) {
    struct Case {
        const char* name;
        std::array<int, 3> cells;
        bool stat;
        int group, rows;
    };
    // The last number is how many rows the wild still has to slide: two of three visible leave 1,
    // one leaves 2, a whole reel 0. A wild slides only from an edge, so a lone middle one or a
    // pair split by another symbol is left as it is.
    const Case cases[] = {
        {"two at the top", {R_0W, R_0W, 3}, true, T15BIGWILD::SLIDES_DOWN, 1},
        {"one at the top", {R_0W, 2, 3}, true, T15BIGWILD::SLIDES_DOWN, 2},
        {"one at the bottom", {1, 2, R_0W}, true, T15BIGWILD::SLIDES_UP, 2},
        {"two at the bottom", {1, R_0W, R_0W}, true, T15BIGWILD::SLIDES_UP, 1},
        {"whole", {R_0W, R_0W, R_0W}, true, T15BIGWILD::FULL, 0},
        {"middle only", {1, R_0W, 3}, false, 0, 0},
        {"both ends", {R_0W, 2, R_0W}, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The window is refilled for each case but the overlay is not cleared: "middle only" comes
        // after "whole", so lay_big_wilds must itself remove the mark left on reel 2.
        for (auto& reel : b.reeldim)
            for (int j = 0; j < kRows; ++j) reel[j] = 4;
        for (int j = 0; j < kRows; ++j) b.reeldim[2][j] = c.cells[size_t(j)];
        b.lay_big_wilds();
        // The top cell carries the mark for its whole reel, even when the wild enters from the
        // bottom.
        const WILD_STR& top = b.wild_str[2][0];
        EXPECT_EQ(top.stat, c.stat);
        if (c.stat) {
            EXPECT_EQ(top.group, c.group);
            EXPECT_EQ(top.reelkind, c.rows);
            for (int j = 0; j < kRows; ++j) EXPECT_EQ(b.reeldim[2][j], R_0W);
        } else {
            for (int j = 0; j < kRows; ++j) EXPECT_EQ(b.reeldim[2][j], c.cells[size_t(j)]);
        }
        EXPECT_FALSE(b.wild_str[1][0].stat);
    }
}

}  // namespace
