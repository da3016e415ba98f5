// Game g17's builder in strict mode: the reveal (two strip mystery symbols
// become one symbol from 0 to 9; four or more take reel 0's symbol at
// change_idx, a wild there making them all wild), the free-spin changes of
// the bonus symbol and the mystery reels, the raw award bands, kind 2's
// refusal and the guard on reel 0.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/random.h"
#include "engine/testing.h"
#include "games/g17/g17_cbox.h"
#include "session/pub_static.h"
#include "tests/games/play_state.h"
#include "tests/games/reference_scorer.h"

namespace {

using games::R_0B;
using games::R_0W;
using games::R_QB;

constexpr int kRows = 4;

// The builder with a chosen base-game event (never an award), or with
// reel-chosen stops for its tries.
class Builder : public g17_cbox {
public:
    int forced = 0;
    std::vector<int> stops;  // reel -> stop, -1 drawn

    using g17_cbox::award_draw;
    using g17_cbox::Cbox_BonusGate;
    using g17_cbox::Cbox_MysteryChange;

protected:
    void Cbox_BonusAndJumsuSet() override {
        if (forced == 0 && stops.empty()) g17_cbox::Cbox_BonusAndJumsuSet();
    }
    void CboxEventSet() override {
        g17_cbox::CboxEventSet();
        if (forced == 0 || pub_static::playstr.freespinsw) return;
        cbox.event1sw = true;
        cbox.event1kind = forced;
    }
    bool try_uses_window() override { return !stops.empty() || g17_cbox::try_uses_window(); }
    void Cbox_TryStops() override {
        for (size_t i = 0; i < stops.size(); ++i)
            if (stops[i] >= 0) reelstr()[i].num = stops[i];
    }
};

class G17Builder : public gametest::TestModeBuilder<Builder, 40> {
protected:
    int strip(int i, int p) const { return (*b.tables().D_REEL)[size_t(i)][size_t(p % games::STRIP_LENGTH)]; }
    // The first stop of reel i whose four rows show exactly `n` mystery symbols.
    int stop_with_mysteries(int i, int n) const {
        for (int p = 0; p < games::STRIP_LENGTH; ++p) {
            int m = 0;
            for (int r = 0; r < kRows; ++r) m += strip(i, p + r) == R_QB;
            if (m == n) return p;
        }
        return -1;
    }
    int lines_of(const int (&w)[games::REEL_COUNT][games::MAX_ROWS]) const {
        std::vector<LINE_STR> lines(size_t(b.tables().lines));
        return pub_static::ConvertJumsu(games::testing::plain_score(b.tables(), w, lines.data()).raw);
    }
};

// Fewer than four mystery symbols become one symbol from 0 to 9; four or
// more take reel 0's symbol at change_idx. Either way the window scores as
// revealed, and the symbol change follows.
TEST_F(G17Builder, TheRevealBySymbolCount) {
    struct Case {
        int reels;  // reels 1 to `reels` show one mystery symbol each, the rest none
        int type;
    };
    for (const Case& c : {Case{2, 0}, Case{4, 1}}) {
        SCOPED_TRACE(c.reels);
        std::set<int> symbols;
        for (uint64_t seed = 1; seed <= 40; ++seed) {
            engine::Random::seed(seed);
            b.stops = {-1};
            for (int i = 1; i < 5; ++i) b.stops.push_back(stop_with_mysteries(i, i <= c.reels ? 1 : 0));
            build(0);
            if (b.cbox.GetJumsu + b.cbox.AddJumsu != 0 || !b.cbox.changeevsw) continue;
            EXPECT_EQ(b.cbox.change_type, c.type);
            const int s = b.cbox.changedsymbol;
            if (c.type == 1) {
                EXPECT_EQ(s, b.reelattr[0][b.cbox.change_idx]) << "reel 0's symbol at change_idx";
            } else {
                EXPECT_GE(s, 0);
                EXPECT_LE(s, 9);
            }
            symbols.insert(s);
            for (int i = 0; i < 5; ++i)
                for (int r = 0; r < kRows; ++r)
                    EXPECT_EQ(b.reeldim[i][r], b.reelattr[i][r] == R_QB ? s : b.reelattr[i][r]);
            EXPECT_EQ(lines_of(b.reeldim), b.cbox.GetJumsu);
        }
        EXPECT_GE(symbols.size(), 3u);
    }
}

// A wild at reel 0's chosen row makes every mystery symbol wild; a bonus
// symbol there makes them bonus symbols, which the bonus agreement then
// refuses outside an award.
TEST_F(G17Builder, ReelZeroWildOrBonusAtTheChosenRow) {
    for (const int reel0 : {R_0W, R_0B}) {
        SCOPED_TRACE(reel0);
        for (uint64_t seed = 1; seed <= 20; ++seed) {
            engine::Random::seed(seed);
            for (int i = 0; i < 5; ++i)
                for (int r = 0; r < kRows; ++r) b.reeldim[i][r] = i == 0 ? reel0 : (r == i - 1 ? R_QB : 0);
            b.Cbox_MysteryChange();
            EXPECT_EQ(b.cbox.change_type, 1);
            EXPECT_EQ(b.cbox.changedsymbol, reel0);
            for (int i = 1; i < 5; ++i) EXPECT_EQ(b.reeldim[i][i - 1], reel0);
            b.cbox.freespin = false;
            if (reel0 == R_0B) {
                EXPECT_FALSE(b.Cbox_BonusGate(8)) << "eight bonus symbols outside an award";
            }
        }
    }
}

// In free spins a bonus symbol turns wild on reel 0 and mystery on reels
// 1-4 before the window is kept, and every reel of 1-4 showing a mystery
// symbol becomes four of them (kind 4), all revealed as reel 0's symbol.
TEST_F(G17Builder, FreeSpinsTurnBonusSymbolsAndMysteryReels) {
    auto& fs = pub_static::freestr;
    pub_static::playstr.freespinsw = true;
    int bonus_reel2 = 0, bonus_reel0 = 0;
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::seed(seed);
        fs.su = 5;
        fs.big_point = 3;
        fs.jumsu = 0;
        // Reel 0 and reel 2 on a bonus symbol.
        int p0 = 0, p2 = 0;
        while (strip(0, p0) != R_0B) ++p0;
        while (strip(2, p2) != R_0B) ++p2;
        b.stops = {p0, -1, p2, -1, -1};
        build(0);
        for (int i = 0; i < 5; ++i)
            for (int r = 0; r < kRows; ++r) ASSERT_NE(b.reelattr[i][r], R_0B);
        bonus_reel0 += b.reelattr[0][kRows - 1] == R_0W;
        ASSERT_TRUE(b.cbox.event1sw);
        ASSERT_EQ(b.cbox.event1kind, g17_cbox::FREE_MYSTERY);
        EXPECT_EQ(b.cbox.change_type, 1);
        const int s = b.cbox.changedsymbol;
        for (int r = 0; r < kRows; ++r) EXPECT_EQ(b.reeldim[2][r], s) << "reel 2 four mystery symbols";
        ++bonus_reel2;
        for (int i = 1; i < 5; ++i) {
            int marked = 0;
            for (int r = 0; r < kRows; ++r) marked += b.wild_str[i][r].reelkind == R_QB;
            EXPECT_LE(marked, 1) << "reel " << i << ": only its first mystery symbol marked";
            if (i == 2) {
                EXPECT_EQ(marked, 1);
            }
            for (int r = 0; marked && r < kRows; ++r) EXPECT_EQ(b.reeldim[i][r], s);
        }
        EXPECT_EQ(b.cbox.GetJumsu, 0);
        EXPECT_EQ(lines_of(b.reeldim), 0);
    }
    EXPECT_EQ(bonus_reel0, 60) << "reel 0's bonus symbol scores as a wild";
    EXPECT_EQ(bonus_reel2, 60);
}

// The award bands are raw points: 100 is in the lowest band, 99 in none.
TEST_F(G17Builder, RawAwardBands) {
    struct Case {
        int amount;
        int awards_in_1000;  // expected awards, roughly, per 1000 draws
    };
    for (const Case& c : {Case{99, 0}, Case{100, 200}, Case{499, 200}, Case{500, 400}, Case{2000, 500}, Case{10000, 600}}) {
        int awards = 0;
        for (uint64_t seed = 1; seed <= 1000; ++seed) {
            engine::Random::seed(seed);
            b.cbox.GetJumsu = c.amount;
            awards += b.award_draw();
        }
        EXPECT_NEAR(awards, c.awards_in_1000, 60) << c.amount;
    }
}

// Kind 2 refuses a try where a chosen cell already showed the event symbol;
// event tries with a bonus symbol on reel 0 or three on reels 1-4 are
// refused by the guard.
TEST_F(G17Builder, BigSafeAndGuardRefusals) {
    b.forced = g17_cbox::BIG_SAFE;
    std::set<int> cells;
    for (uint64_t seed = 1; seed <= 120; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::seed(seed);
        build(300 + 20 * int(seed % 10));
        if (!b.cbox.event1sw) continue;
        const int s = b.cbox.evsymbol_kind1;
        ASSERT_TRUE(s == R_0W || s == R_QB);
        int n = 0;
        for (int i = 0; i < 5; ++i)
            for (int r = 0; r < kRows; ++r) {
                const auto& c = b.wild_str[i][r];
                if (!c.stat) continue;
                ++n;
                EXPECT_GE(i, 1);
                EXPECT_NE(b.reelattr[i][r], s) << "a cell already showing the event symbol";
            }
        EXPECT_GE(n, 5);
        EXPECT_LE(n, 16);
        cells.insert(n);
        for (int r = 0; r < kRows; ++r) EXPECT_NE(b.reelattr[0][r], R_0B);
        int bonus = 0;
        for (int i = 1; i < 5; ++i)
            for (int r = 0; r < kRows; ++r) bonus += b.reelattr[i][r] == R_0B;
        EXPECT_LT(bonus, 3);
    }
    EXPECT_GE(cells.size(), 4u);
}

}  // namespace
