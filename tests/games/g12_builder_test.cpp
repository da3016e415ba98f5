// Game g12's builder in strict mode: the four spear rewrites and the bonus
// guard, the event choice by band, the free-spin wild reels and the graded
// preview choice.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/components.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "engine/testing.h"
#include "framework/pub_symbol_spin.h"
#include "games/g12/g12_cbox.h"
#include "games/g12/g12_event1.h"
#include "games/g12/g12_main.h"
#include "games/g12/g12_yego.h"
#include "session/enums.h"
#include "session/pub_static.h"
#include "tests/games/play_state.h"

namespace {

using games::R_0B;
using games::R_0W;

constexpr int kRows = 4;

// The builder with a chosen event kind on every base-game spin (0: its own
// choice).
using Builder = gametest::ForcedEvent<g12_cbox>;

class G12Builder : public gametest::TestModeBuilder<Builder, 40> {
protected:
    // The reels whose cells the event marked, checked whole: every row of a
    // marked reel shows the event's symbol, an unmarked reel its strip faces.
    std::vector<int> struck_reels() const {
        std::vector<int> reels;
        for (int i = 0; i < 5; ++i) {
            const bool marked = b.wild_str[i][0].stat;
            for (int r = 0; r < kRows; ++r) {
                EXPECT_EQ(b.wild_str[i][r].stat, marked) << "reel " << i << " row " << r;
                EXPECT_EQ(b.wild_str[i][r].reelkind, marked ? b.cbox.evsymbol_kind1 : -1);
                EXPECT_EQ(b.reeldim[i][r], marked ? b.cbox.evsymbol_kind1 : b.reelattr[i][r]);
            }
            if (marked) reels.push_back(i);
        }
        return reels;
    }
    int bonus_before_rewrite() const {
        int n = 0;
        for (int i = 0; i < 5; ++i)
            for (int r = 0; r < kRows; ++r) n += b.reelattr[i][r] == R_0B;
        return n;
    }
};

// Each kind strikes whole reels of its shape with its symbol; kinds 1 to 3
// never come from a window that showed three bonus symbols; the spin pays its
// amount with at least half of it on the lines.
TEST_F(G12Builder, EachKindStrikesWholeReelsOfItsShape) {
    for (int kind = 1; kind <= 4; ++kind) {
        b.forced = kind;
        std::set<int> counts, symbols, centres;
        std::set<std::vector<int>> shapes;
        for (uint64_t seed = 1; seed <= 80; ++seed) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << " seed " << seed);
            engine::Random::seed(seed);
            const int amount = 100 + 25 * int(seed % 20);
            build(amount);
            if (b.cbox.freespin || !b.cbox.event1sw) continue;
            ASSERT_EQ(b.cbox.event1kind, kind);
            const std::vector<int> reels = struck_reels();
            ASSERT_GE(reels.size(), 1u);
            ASSERT_LE(reels.size(), 4u) << "never all five reels";
            counts.insert(int(reels.size()));
            symbols.insert(b.cbox.evsymbol_kind1);
            EXPECT_GE(b.cbox.evsymbol_kind1, 0);
            EXPECT_LE(b.cbox.evsymbol_kind1, R_0W);
            if (kind == 2) {
                const int c = b.cbox.evsymbol_kind2;
                centres.insert(c);
                std::vector<int> want;
                for (int i = std::max(0, c - 1); i <= std::min(4, c + 1); ++i) want.push_back(i);
                EXPECT_EQ(reels, want) << "centre " << c;
                shapes.insert(reels);
            } else {
                EXPECT_EQ(b.cbox.evsymbol_kind2, -1);
            }
            if (kind == 3) {
                EXPECT_EQ(reels.back(), 4);
                EXPECT_EQ(reels.front(), 5 - int(reels.size())) << "the rightmost reels only";
            }
            if (kind == 4) {
                EXPECT_EQ(b.cbox.evsymbol_kind1, R_0W);
            }
            if (kind != 4) {
                EXPECT_LT(bonus_before_rewrite(), 3) << "the bonus guard";
            }
            EXPECT_EQ(b.cbox.GetJumsu + b.cbox.AddJumsu, amount);
            EXPECT_GE(b.cbox.GetJumsu, amount / 2) << "an event pays from half of its amount on the lines";
            int lines = 0;
            for (const LINE_STR& l : b.LineStr) lines += l.jumsu;
            EXPECT_EQ(lines, b.cbox.GetJumsu);
        }
        SCOPED_TRACE(testing::Message() << "kind " << kind);
        // Four struck reels rarely pay an amount this small, but one to
        // three do.
        if (kind != 2) {
            EXPECT_TRUE(counts.count(1) && counts.count(2)) << counts.size();
        }
        if (kind == 2) {
            EXPECT_TRUE(centres.count(0) && centres.count(4)) << "both edge centres seen";
            EXPECT_TRUE(shapes.count({0, 1}) && shapes.count({3, 4}));
        }
        if (kind != 4) {
            EXPECT_GE(symbols.size(), 6u);
        }
    }
}

// The event kind is drawn evenly from 1 to 4 by the amount's band; none below
// 100, none on an award; a kind-4 event is not guarded against bonus symbols.
TEST_F(G12Builder, EventChoiceByBand) {
    std::map<int, int> kinds;
    int events_at_50 = 0, award_events = 0, events_at_1500 = 0, builds_1500 = 0;
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        engine::Random::seed(seed);
        build(50);
        events_at_50 += b.cbox.event1sw;
        build(1600);
        if (b.cbox.freespin) {
            award_events += b.cbox.event1sw || b.cbox.event1kind != 0;
        } else {
            ++builds_1500;
            events_at_1500 += b.cbox.event1sw || b.cbox.event1kind != 0;
            if (b.cbox.event1kind > 0) ++kinds[b.cbox.event1kind];
        }
    }
    EXPECT_EQ(events_at_50, 0);
    EXPECT_EQ(award_events, 0);
    EXPECT_EQ(events_at_1500, builds_1500) << "from 1500 an event always stands (or was dropped)";
    ASSERT_EQ(kinds.size(), 4u);
    for (const auto& [k, n] : kinds) EXPECT_GT(n, builds_1500 / 8) << "kind " << k;
}

TEST(G12Preview, GradeByThePerLevelWin) {
    const std::pair<int, int> cases[] = {{0, 2},    {299, 2},  {300, 3},  {999, 3},  {1000, 4},
                                         {2999, 4}, {3000, 5}, {4999, 5}, {5000, 6}, {90000, 6}};
    for (const auto& [win, grade] : cases) EXPECT_EQ(g12_cbox::PreviewGrade(win), grade) << win;
}

// Without an event a teaser runs about one spin in 20, never in free spins;
// every free spin carries 1 to 4 wild reels, grade 2 even without a win.
TEST_F(G12Builder, TeaserOddsAndFreeSpinWildReels) {
    int teasers = 0;
    for (uint64_t seed = 1; seed <= 2000; ++seed) {
        engine::Random::seed(seed);
        build(0);
        ASSERT_FALSE(b.cbox.event1sw);
        EXPECT_TRUE(b.cbox.yegonum == 0 || b.cbox.yegonum == 1);
        teasers += b.cbox.yegonum == 1;
    }
    EXPECT_GT(teasers, 60);
    EXPECT_LT(teasers, 150);

    auto& fs = pub_static::freestr;
    pub_static::playstr.freespinsw = true;
    std::set<int> counts;
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::seed(seed);
        fs.su = 5;
        fs.big_point = 3;
        fs.jumsu = 0;
        fs.win_sw = false;
        build(0);
        EXPECT_TRUE(b.cbox.event1sw);
        EXPECT_EQ(b.cbox.event1kind, 4);
        EXPECT_EQ(b.cbox.evsymbol_kind1, R_0W);
        const std::vector<int> reels = struck_reels();
        counts.insert(int(reels.size()));
        if (!b.cbox.freespin) {
            EXPECT_EQ(b.cbox.GetJumsu, 0);
            EXPECT_EQ(b.cbox.yegonum, 2);
        }
    }
    EXPECT_TRUE(counts.count(1) && counts.count(2) && counts.count(3)) << counts.size();
}

}  // namespace
