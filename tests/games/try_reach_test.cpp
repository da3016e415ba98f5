// The bound on what an event's tries can pay, from the cells and reels its
// rewrite may write (try_reach): no window it allows pays more, and where it
// is below the least amount the rule takes, the search goes on from the next
// step of its schedule with the same results as every try made. Most games'
// strips show every kind and the wild on every reel, where the bound is the
// pay table's (every line at the top pay) and only a multiplier moves it
// (t12); t18's strips show the wild on reels 0 and 4 only and t22's none.
// The fixtures give g01, g08 and t18 strips without the wild on reel 4,
// where an event that lays no wild there pays less.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>

#include "engine/log.h"
#include "engine/random.h"
#include "games/common/cbox_records.h"
#include "games/common/line_scorer.h"
#include "games/common/reel_tables.h"
#include "games/g01/g01_cbox.h"
#include "games/g08/g08_cbox.h"
#include "games/t12/t12_cbox.h"
#include "games/t12/t12_def.h"
#include "games/t18/t18_cbox.h"
#include "games/t22/t22_cbox.h"
#include "session/pub_static.h"
#include "tests/games/play_state.h"

namespace {

using games::LineScorer;
using games::MAX_ROWS;
using games::REEL_COUNT;

// ---------------------------------------------------------------- the bound itself

// The game's strips with every wild of reel 4 turned into kind 9.
struct NoWildOnReel4 {
    explicit NoWildOnReel4(const games::ReelTables& t) : strips(*t.D_REEL) {
        for (int& s : strips.D_REEL[4])
            if (s == games::R_0W) s = games::R_10;
        tables = strips.view(t);
    }
    games::OwnedStrips strips;
    games::ReelTables tables;
};

// The bound by the symbols each cell may show: five of the top kind (800)
// or five wilds (1000) on a line, as its cells allow.
TEST(TryReachBound, EachLineAtTheBestRunItsCellsAllow) {
    const games::ReelTables g01 = g01_cbox().tables();
    const games::ReelTables t18 = t18_cbox().tables();  // the wild on reels 0 and 4 only
    const NoWildOnReel4 g01_fixture(g01);
    const auto wild_on = [](int first, int last) {
        LineScorer::CellSymbols c;
        for (int i = first; i <= last; ++i)
            for (auto& cell : c.cell[i]) cell = 1u << games::R_0W;
        return c;
    };
    LineScorer::CellSymbols row0_of_reel4;
    row0_of_reel4.cell[4][0] = 1u << games::R_0W;
    int through_row0 = 0;
    for (int l = 0; l < 30; ++l) through_row0 += g01.WIN_LINE[l][4] == 0;
    ASSERT_GT(through_row0, 0);

    const struct {
        const char* name;
        const games::ReelTables& tables;
        LineScorer::CellSymbols extra;
        int bound;
    } cases[] = {
        {"g01", g01, {}, 30 * 1000},
        {"g01 without the wild on reel 4", g01_fixture.tables, {}, 30 * 800},
        {"and a wild written on reels 1-3", g01_fixture.tables, wild_on(1, 3), 30 * 800},
        {"and on row 0 of reel 4", g01_fixture.tables, row0_of_reel4, 30 * 800 + through_row0 * 200},
        {"and on reel 4", g01_fixture.tables, wild_on(4, 4), 30 * 1000},
        {"t18", t18, {}, 50 * 800},
        {"t18 with wilds on reels 1-3", t18, wild_on(1, 3), 50 * 1000},
    };
    for (const auto& c : cases) {
        const LineScorer s(c.tables);
        EXPECT_EQ(s.most_raw_pay_showing(c.extra), c.bound) << c.name;
        EXPECT_LE(c.bound, s.most_raw_pay()) << c.name;
    }
}

// ---------------------------------------------------------------- the search

// What a build ended with, as far as the draws do not decide it: the
// bounded path, its cycles, more free spins and their bonus symbols, the
// event standing and its kind, whether the lines pay the whole amount, part
// of it or none, and the stretch of the schedule its try came in.
using Ending = std::tuple<bool, int, bool, int, bool, int, int, int>;
struct Endings {
    std::map<Ending, int> kinds;
    int64_t left_out = 0;
};

int stretch(int at) { return at < 1000 ? 0 : at < 8000 ? 1 : at < 9000 ? 2 : 3; }

// One of the fixtures: the builder, the amounts it is built for (with the
// extra win on or off), the kinds of event it stands with.
template <class B>
Endings builds(B& b, bool leave_out, int amount, bool extra_win, uint64_t seeds) {
    Endings e;
    b.params().skip_unreachable_tries = leave_out;
    b.params().preview_in_build = false;
    b.use_test_jumsu = true;
    const engine::LogCapture quiet;
    for (uint64_t seed = 1; seed <= seeds; ++seed) {
        games::testing::reset_play_state(30);
        pub_static::GAME_TEST_MODE = true;
        pub_static::ADDWIN_USE = extra_win;
        pub_static::playstr.ev_mul = 1;
        engine::Random::seed(seed);
        games::clear_spin_decisions(b.cbox);
        b.cbox.bonusjum = 0;  // (as the frame clears it at spin start)
        b.test_jumsu = amount;
        b.Cbox();
        const auto& c = b.cbox;
        const int paid = c.GetJumsu == amount ? 2 : c.GetJumsu > 0 ? 1 : 0;
        ++e.kinds[{b.fell_back(), b.cycles(), c.freespin, c.freesu, c.event1sw, c.event1sw ? c.event1kind : -1, paid,
                   stretch(b.CbStr.cnt)}];
        e.left_out += b.skipped_tries();
        // The amount is held whole, and the lines pay the line win.
        EXPECT_EQ(int64_t{c.GetJumsu} + c.AddJumsu + pub_static::freestr.jumsu + c.bonusjum, amount);
        EXPECT_EQ(gametest::line_pay(b) * std::max(1, pub_static::playstr.ev_mul), c.GetJumsu);
    }
    if (!leave_out) {
        EXPECT_EQ(b.broken_skips(), 0);
    }
    pub_static::reset_run();
    return e;
}

// The endings' shares agree; the rule's word that no try could be taken was
// the bound's (the amounts are within what the pay table's bound leaves to
// be tried), and made in full, no try it would have left out was taken.
template <class B>
void expect_same_endings(B& b, int amount, bool extra_win) {
    SCOPED_TRACE(::testing::Message() << "amount " << amount << (extra_win ? ", extra win" : ""));
    constexpr uint64_t kSeeds = 60;
    const Endings all = builds(b, false, amount, extra_win, kSeeds);
    const Endings left = builds(b, true, amount, extra_win, kSeeds);
    // (Made in full, the tries the rule would have left out are counted.)
    EXPECT_GT(all.left_out, int64_t{kSeeds} * 1000) << "the bound left out too little";
    std::map<Ending, std::array<int, 2>> both;
    for (const auto& [k, n] : all.kinds) both[k][0] = n;
    for (const auto& [k, n] : left.kinds) both[k][1] = n;
    for (const auto& [k, n] : both) {
        const auto& [bounded, cycles, award, bonus, event, kind, paid, at] = k;
        EXPECT_NEAR(double(n[1]) / kSeeds, double(n[0]) / kSeeds, 0.2)
            << "bounded " << bounded << " cycles " << cycles << " award " << award << "/" << bonus << " event " << event
            << "/" << kind << " paid " << paid << " stretch " << at;
    }
}

// t12's events but the multiplier lay wilds on reels 2-4: their tries can
// pay no more than the pay table's bound, a tenth of the multiplier's.
TEST(TryReachSearch, T12WildEventsAboveTheBoundGoOnFromTheNextStep) {
    gametest::ForcedEvent<t12_cbox> b;
    for (int kind : {int(T12EVENT::RANDOM_WILDS), int(T12EVENT::WHALE)}) {
        SCOPED_TRACE(::testing::Message() << "kind " << kind);
        b.forced = kind;
        expect_same_endings(b, 45000, true);  // the close window's share is within it
        expect_same_endings(b, 60000, true);  // nor the share
    }
}

// t18's events lay wilds on reels 1-3 only; without the wild on reel 4 no
// line pays five wilds.
TEST(TryReachSearch, T18WithoutAWildOnReel4) {
    t18_cbox b;
    const NoWildOnReel4 fixture(b.tables());
    b.set_tables(fixture.tables);
    expect_same_endings(b, 45000, true);
}

// t22's strips show no wild: once the big wilds are dropped at try 9000,
// its tries pay at most five of the top kind on every line, less than the
// close window's share of 30000 (the pay table's bound is more).
class T22BigWilds : public t22_cbox {
protected:
    // The big wilds where the wheel would come (the wheel's amount back to
    // the lines).
    void CboxEventSet() override {
        t22_cbox::CboxEventSet();
        if (cbox.event1kind != T22EVENT::WHEEL) return;
        cbox.event1kind = T22EVENT::BIG_WILD;
        cbox.GetJumsu = cbox.bonusjum;
        cbox.bonusjum = 0;
    }
};

TEST(TryReachSearch, T22AfterTheBigWildsAreDropped) {
    T22BigWilds b;
    const LineScorer s(b.tables());
    ASSERT_LT(s.most_raw_pay_showing({}), 30000 * 70 / 100);
    ASSERT_GE(s.most_raw_pay(), 30000 * 70 / 100);
    expect_same_endings(b, 30000, false);
}

// g01's first and third kinds lay their symbol on reels 0-3 and 1-3.
TEST(TryReachSearch, G01WithoutAWildOnReel4) {
    gametest::ForcedEvent<g01_cbox> b;
    const NoWildOnReel4 fixture(b.tables());
    b.set_tables(fixture.tables);
    for (int kind : {1, 3}) {
        SCOPED_TRACE(::testing::Message() << "kind " << kind);
        b.forced = kind;
        expect_same_endings(b, 27000, false);  // the whole amount on the lines
        expect_same_endings(b, 50000, true);   // at least half of it
    }
}

// g08 whose wheel always stops on the wild reels (reels 0-3).
class G08WildReels : public g08_cbox {
protected:
    void Cbox_BonusAndJumsuSet() override {
        g08_cbox::Cbox_BonusAndJumsuSet();
        if (cbox.event1sw && !pub_static::playstr.freespinsw) cbox.event1kind = WILD_REEL;
    }
};

TEST(TryReachSearch, G08WithoutAWildOnReel4) {
    G08WildReels b;
    const NoWildOnReel4 fixture(b.tables());
    b.set_tables(fixture.tables);
    expect_same_endings(b, 27000, false);
    expect_same_endings(b, 50000, true);
}

}  // namespace
