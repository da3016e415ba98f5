// Game g18's builder in strict mode: the event kinds by target, the wild
// reels and the cylinders' symbols rewriting the window, the free spins'
// items with the bonus symbols scored as wilds, and the preview choice.
// Every composed window pays exactly the amount.
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <vector>

#include "engine/random.h"
#include "games/g18/g18_cbox.h"
#include "session/pub_static.h"
#include "tests/games/play_state.h"
#include "tests/games/reference_scorer.h"

namespace {

using games::R_0B;
using games::R_0W;
using Kind = g18_cbox::EVENT_KIND;

constexpr int kRows = 4;

// The builder with a chosen base-game event and no award, or with
// reel-chosen stops for its tries.
class Builder : public g18_cbox {
public:
    bool no_award = false;
    int forced = 0;
    std::vector<int> stops;  // reel -> stop, -1 drawn

    using g18_cbox::Cbox_EventRewrite;
    using g18_cbox::clear_overlay;

protected:
    void Cbox_BonusAndJumsuSet() override {
        if (!no_award && forced == 0) g18_cbox::Cbox_BonusAndJumsuSet();
    }
    void CboxEventSet() override {
        g18_cbox::CboxEventSet();
        if (forced == 0 || pub_static::playstr.freespinsw) return;
        cbox.event1sw = true;
        cbox.event1kind = forced;
    }
    void Cbox_TryStops() override {
        for (size_t i = 0; i < stops.size(); ++i)
            if (stops[i] >= 0) reelstr()[i].num = stops[i];
    }
};

class G18Builder : public gametest::TestModeBuilder<Builder, 40> {
protected:
    int strip(int i, int p) const { return (*b.tables().D_REEL)[size_t(i)][size_t(p % games::STRIP_LENGTH)]; }
    int lines_of(const int (&w)[games::REEL_COUNT][games::MAX_ROWS]) const {
        std::vector<LINE_STR> lines(size_t(b.tables().lines));
        return pub_static::ConvertJumsu(games::testing::plain_score(b.tables(), w, lines.data()).raw);
    }
    // The composed window pays exactly the line win, and the spin the amount.
    void expect_window_pays(int amount) {
        expect_paid(amount);
        EXPECT_EQ(lines_of(b.reeldim), b.cbox.GetJumsu);
    }
};

// A target of 499 draws only kind 1; from 500 kinds 1 and 2 come evenly.
TEST_F(G18Builder, EventKindByTarget) {
    b.no_award = true;
    struct Case {
        int amount;
        bool cylinders;
    };
    for (const Case& c : {Case{499, false}, Case{500, true}}) {
        SCOPED_TRACE(c.amount);
        int events = 0, cylinders = 0;
        for (uint64_t seed = 1; seed <= 200; ++seed) {
            engine::Random::seed(seed);
            build(c.amount);
            expect_window_pays(c.amount);
            if (!b.cbox.event1sw) continue;
            ++events;
            ASSERT_TRUE(b.cbox.event1kind == Kind::WILD_REELS || b.cbox.event1kind == Kind::CYLINDERS);
            cylinders += b.cbox.event1kind == Kind::CYLINDERS;
        }
        EXPECT_GT(events, 100);
        if (c.cylinders) {
            EXPECT_NEAR(double(cylinders) / events, 0.5, 0.15);
        } else {
            EXPECT_EQ(cylinders, 0);
        }
    }
}

// Kind 1 turns one to four distinct whole reels wild; kind 2's three
// symbols come one from each of 0-3, 4-6 and 7-9, and exactly the cells
// showing one of them turn wild. The window as drawn stays in reelattr.
TEST_F(G18Builder, EventsRewriteTheDrawnWindow) {
    for (const int kind : {int(Kind::WILD_REELS), int(Kind::CYLINDERS)}) {
        SCOPED_TRACE(kind);
        b.forced = kind;
        std::set<int> reel_counts;
        for (uint64_t seed = 1; seed <= 80; ++seed) {
            SCOPED_TRACE(seed);
            engine::Random::seed(seed);
            const int amount = 100 + 40 * int(seed % 8);
            build(amount);
            expect_window_pays(amount);
            if (!b.cbox.event1sw) continue;
            const int s[3] = {b.cbox.evsymbol_kind1, b.cbox.evsymbol_kind2, b.cbox.evsymbol_kind3};
            int wild_reels = 0;
            for (int i = 0; i < 5; ++i) {
                int marked = 0;
                for (int r = 0; r < kRows; ++r) {
                    const WILD_STR& w = b.wild_str[i][r];
                    const int drawn = b.reelattr[i][r];
                    if (kind == Kind::CYLINDERS) {
                        EXPECT_EQ(w.stat, drawn == s[0] || drawn == s[1] || drawn == s[2]);
                    }
                    EXPECT_EQ(b.reeldim[i][r], w.stat ? R_0W : drawn);
                    marked += w.stat;
                }
                if (kind == Kind::WILD_REELS) {
                    EXPECT_TRUE(marked == 0 || marked == kRows) << "reel " << i << " whole";
                }
                wild_reels += marked == kRows;
            }
            if (kind == Kind::WILD_REELS) {
                EXPECT_GE(wild_reels, 1);
                EXPECT_LE(wild_reels, 4);
                reel_counts.insert(wild_reels);
            } else {
                for (int c = 0; c < 3; ++c) {
                    EXPECT_GE(s[c], g18_cbox::kCylinderRanges[size_t(c)][0]);
                    EXPECT_LE(s[c], g18_cbox::kCylinderRanges[size_t(c)][1]);
                }
            }
        }
        if (kind == Kind::WILD_REELS) {
            EXPECT_GE(reel_counts.size(), 2u);
        }
    }
}

// In free spins every try carries the items: each cell holds one of three,
// the cells holding the chosen one are wild (a third of the cells on a try;
// fewer in the windows taken, which mostly pay nothing), the bonus symbols
// of the stops score as wilds, no preview is chosen, and every free spin
// pays exactly what the bank gives it.
TEST_F(G18Builder, FreeSpinItemsAndBonusAsWild) {
    auto& fs = pub_static::freestr;
    pub_static::playstr.freespinsw = true;
    int p0 = 0;
    while (strip(0, p0) != R_0B) ++p0;
    int cells = 0, wild = 0;
    double slowest_ms = 0;
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::seed(seed);
        fs.su = 2 + int(seed % 4);
        fs.big_point = 2;
        fs.jumsu = int(seed % 3) * 400;
        fs.win_sw = false;
        const int bank = fs.jumsu;
        b.stops = {p0, -1, -1, -1, -1};
        const auto t0 = std::chrono::steady_clock::now();
        build(0);
        slowest_ms = std::max(slowest_ms, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        ASSERT_TRUE(b.cbox.event1sw);
        ASSERT_EQ(b.cbox.event1kind, Kind::FREE_ITEMS);
        EXPECT_EQ(b.cbox.yegonum, 0);
        const int item = b.cbox.evsymbol_kind1;
        ASSERT_GE(item, 0);
        ASSERT_LE(item, 2);
        EXPECT_EQ(b.reelattr[0][kRows - 1], R_0W) << "reel 0's bonus symbol as a wild";
        for (int i = 0; i < 5; ++i)
            for (int r = 0; r < kRows; ++r) {
                const WILD_STR& w = b.wild_str[i][r];
                EXPECT_NE(b.reelattr[i][r], R_0B);
                EXPECT_NE(b.reeldim[i][r], R_0B);
                EXPECT_GE(w.reelkind, 0);
                EXPECT_LE(w.reelkind, 2);
                EXPECT_EQ(w.stat, w.reelkind == item);
                EXPECT_EQ(b.reeldim[i][r], w.stat ? R_0W : b.reelattr[i][r]);
                ++cells;
                wild += w.stat;
            }
        EXPECT_EQ(lines_of(b.reeldim), b.cbox.GetJumsu);
        EXPECT_EQ(b.cbox.GetJumsu + b.cbox.AddJumsu + fs.jumsu, bank) << "the bank only moves into this spin's pay";
        EXPECT_LE(b.cycles(), b.params().max_cycles);
    }
    EXPECT_GT(wild, 0);
    // The rewrite of one try turns a third of the cells wild; every cell
    // holds each item a third of the time, whatever the cell before it
    // holds.
    cells = wild = 0;
    int items[3] = {}, same_as_before = 0, pairs = 0;
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        engine::Random::seed(seed);
        b.clear_overlay(true);
        b.Cbox_EventRewrite();
        int before = -1;
        for (const auto& reel : b.wild_str)
            for (int r = 0; r < kRows; ++r) {
                ++cells;
                wild += reel[r].stat;
                ++items[reel[r].reelkind];
                if (before >= 0) {
                    ++pairs;
                    same_as_before += reel[r].reelkind == before;
                }
                before = reel[r].reelkind;
            }
    }
    EXPECT_NEAR(double(wild) / cells, 1.0 / 3, 0.03);
    for (int n : items) EXPECT_NEAR(double(n) / cells, 1.0 / 3, 0.03);
    EXPECT_NEAR(double(same_as_before) / pairs, 1.0 / 3, 0.03);
    RecordProperty("slowest_free_spin_build_us", int(slowest_ms * 1000));
}

// A base-game spin with an event opens it in the preview; one without gets
// the teaser in about 1 of 11 spins.
TEST_F(G18Builder, PreviewChoice) {
    b.no_award = true;
    int teasers = 0, spins = 0;
    for (uint64_t seed = 1; seed <= 1100; ++seed) {
        engine::Random::seed(seed);
        build(0);
        ASSERT_FALSE(b.cbox.event1sw);
        ++spins;
        teasers += b.cbox.yegonum == g18_cbox::YEGO_KIND::TEASER;
        ASSERT_TRUE(b.cbox.yegonum == 0 || b.cbox.yegonum == g18_cbox::YEGO_KIND::TEASER);
    }
    EXPECT_NEAR(double(teasers) / spins, 1.0 / 11, 0.025);
    b.forced = Kind::WILD_REELS;
    build(300);
    ASSERT_TRUE(b.cbox.event1sw);
    EXPECT_EQ(b.cbox.yegonum, g18_cbox::YEGO_KIND::EVENT);
}

}  // namespace
