// Game g07's builder in strict mode: the trigger by a 13 on reel 0, the car's
// and the balloon's rewrites, every mystery symbol becoming the drawn change
// symbol on a window that scores the line win, and free-spin events paid from
// the bank.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "engine/components.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "engine/testing.h"
#include "engine/trace.h"
#include "framework/pub_sound.h"
#include "framework/pub_symbol_spin.h"
#include "games/common/line_scorer.h"
#include "games/g07/g07_cbox.h"
#include "games/g07/g07_def.h"
#include "games/g07/g07_event1.h"
#include "games/g07/g07_main.h"
#include "games/g07/g07_yego.h"
#include "session/enums.h"
#include "session/pub_static.h"
#include "tests/games/g07_faces.h"
#include "tests/games/play_state.h"

namespace {

using games::R_0B;
using games::R_0W;
using gametest::EB;
using gametest::mystery;
using gametest::QB;

// The bonus symbols on the three rows of g07's window, cell by cell.
int bonus_cells(const int (&window)[games::REEL_COUNT][games::MAX_ROWS]) {
    int n = 0;
    for (const auto& reel : window)
        for (int r = 0; r < 3; ++r) n += reel[r] == R_0B;
    return n;
}

// The builder with its per-try step reachable.
class Builder : public g07_cbox {
public:
    using g07_cbox::Cbox_TryEvent;
};

class G07Builder : public gametest::BuilderAlone<Builder> {
protected:
    // One try's event step on a window with a 13 on reel 0 at `row` (or
    // none with row -1), the rest of the window free of mystery symbols.
    void try_on(int row, int target) {
        for (int i = 0; i < 5; ++i)
            for (int r = 0; r < 3; ++r) b.reeldim[i][r] = (i + r) % 10;
        if (row >= 0) b.reeldim[0][row] = EB;
        for (int i = 0; i < 5; ++i)
            for (int r = 0; r < 3; ++r) b.reelattr[i][r] = b.reeldim[i][r];
        b.cbox.GetJumsu = target;
        b.CbStr.next_sw = true;
        b.Cbox_TryEvent();
    }

    // The accepted window as the stops, the event's marks and the change
    // symbol give it, built again from reelattr and wild_str.
    std::array<std::array<int, 3>, 5> expected_final() const {
        std::array<std::array<int, 3>, 5> w{};
        for (int i = 0; i < 5; ++i)
            for (int r = 0; r < 3; ++r) w[size_t(i)][size_t(r)] = b.reelattr[i][r];
        if (b.cbox.event1sw && b.cbox.event1kind == G07EVENT::CAR) {
            for (int i = 1; i < 5; ++i)
                if (b.wild_str[i][0].reelkind == QB) w[size_t(i)] = {QB, QB, QB};
        } else if (b.cbox.event1sw) {
            for (int i = 0; i < 5; ++i)
                for (int r = 0; r < 3; ++r)
                    if (b.wild_str[i][r].stat && !(b.wild_str[i][r].reelkind == g07_cbox::kBalloonCentre &&
                                                   b.reelattr[i][r] == EB))
                        w[size_t(i)][size_t(r)] = QB;
        }
        for (auto& reel : w)
            for (int& k : reel)
                if (mystery(k)) k = b.cbox.changedsymbol;
        return w;
    }

    engine::testing::StrictScope strict;
};

// A 13 on reel 0 with target 0 gives an event one try in three and rejects
// the others; with a target or on an award it always gives one; without a
// 13 there is none and the try stands.
TEST_F(G07Builder, TheTriggerNeedsAThirteenOnReelZeroAndTakesOneInThreeAtTargetZero) {
    engine::Random::seed(3);
    struct Case {
        int row, target;
        bool award;
        int min_events, max_events;  // of 3000 tries
        bool rejects_the_rest;
    };
    for (const Case& c : {Case{1, 0, false, 880, 1120, true}, Case{0, 0, false, 880, 1120, true},
                          Case{2, 150, false, 3000, 3000, false}, Case{1, 0, true, 3000, 3000, false},
                          Case{-1, 0, false, 0, 0, false}, Case{-1, 500, false, 0, 0, false}}) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << " target " << c.target << " award " << c.award);
        b.cbox.freespin = c.award;
        int events = 0, rejected = 0;
        for (int n = 0; n < 3000; ++n) {
            try_on(c.row, c.target);
            if (b.cbox.event1sw) {
                ++events;
                EXPECT_TRUE(b.cbox.event1kind == G07EVENT::CAR || b.cbox.event1kind == G07EVENT::BALLOON);
                // An event never goes with an award.
                EXPECT_EQ(b.CbStr.next_sw, !c.award);
            } else {
                EXPECT_EQ(b.cbox.event1kind, G07EVENT::NONE);
                rejected += !b.CbStr.next_sw;
            }
        }
        EXPECT_GE(events, c.min_events);
        EXPECT_LE(events, c.max_events);
        EXPECT_EQ(rejected, c.rejects_the_rest ? 3000 - events : 0);
    }
}

// The car strikes one to four distinct reels of 1-4 (all three rows), the
// balloon a cell and its neighbours inside the window (4, 6 or 9 cells);
// every mystery symbol then shows the change symbol, drawn from 0-9 (the
// wild in free spins), and nothing else changes.
TEST_F(G07Builder, EventsRewriteTheirCellsAndEveryMysterySymbolTakesTheChangeSymbol) {
    engine::Random::seed(11);
    for (bool free : {false, true}) {
        pub_static::playstr.freespinsw = free;
        std::set<int> car_counts, balloon_sizes, symbols;
        for (int n = 0; n < 600; ++n) {
            try_on(n % 3, 200);
            ASSERT_TRUE(b.cbox.event1sw);
            std::set<std::pair<int, int>> marked;
            for (int i = 0; i < 5; ++i)
                for (int r = 0; r < 3; ++r)
                    if (b.wild_str[i][r].stat) marked.insert({i, r});
            if (b.cbox.event1kind == G07EVENT::CAR) {
                for (auto [i, r] : marked) {
                    EXPECT_TRUE(i >= 1 && r == 0) << i << "," << r;
                    EXPECT_EQ(b.wild_str[i][0].reelkind, QB);
                }
                car_counts.insert(int(marked.size()));
            } else {
                std::pair<int, int> centre{-1, -1};
                for (auto [i, r] : marked)
                    if (b.wild_str[i][r].reelkind == g07_cbox::kBalloonCentre) centre = {i, r};
                ASSERT_NE(centre.first, -1);
                std::set<std::pair<int, int>> around;
                for (int i = centre.first - 1; i <= centre.first + 1; ++i)
                    for (int r = centre.second - 1; r <= centre.second + 1; ++r)
                        if (i >= 0 && i < 5 && r >= 0 && r < 3) around.insert({i, r});
                EXPECT_EQ(marked, around);
                balloon_sizes.insert(int(marked.size()));
            }
            symbols.insert(b.cbox.changedsymbol);
            EXPECT_TRUE(b.cbox.changeevsw);
            const auto want = expected_final();
            for (int i = 0; i < 5; ++i)
                for (int r = 0; r < 3; ++r) EXPECT_EQ(b.reeldim[i][r], want[size_t(i)][size_t(r)]);
        }
        EXPECT_EQ(car_counts, (std::set<int>{1, 2, 3, 4}));
        EXPECT_EQ(balloon_sizes, (std::set<int>{4, 6, 9}));
        const std::set<int> want = free ? std::set<int>{R_0W} : std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        EXPECT_EQ(symbols, want);
    }
}

// Accepted windows: no mystery symbol is left, the window is the stops with
// the event's cells and the change applied, it scores the line win, every
// mark belongs to the accepted event, and an award shows exactly three
// bonus symbols with no 13 on reel 0 and no event.
TEST_F(G07Builder, AcceptedWindowsAreChangedScoreTheLineWinAndCarryOnlyTheirOwnMarks) {
    const games::LineScorer scorer(*games::module_tables("g07"));
    int events = 0, awards = 0;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        for (int amount : {0, 0, 15, 60, 150, 400, 900, 2000}) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << " amount " << amount);
            engine::Random::seed(seed * 100 + uint64_t(amount));
            pub_static::freestr.jumsu = 0;
            build(amount);
            int window[games::REEL_COUNT][games::MAX_ROWS] = {};
            const auto want = expected_final();
            for (int i = 0; i < 5; ++i)
                for (int r = 0; r < 3; ++r) {
                    EXPECT_FALSE(mystery(b.reeldim[i][r]));
                    EXPECT_EQ(b.reeldim[i][r], want[size_t(i)][size_t(r)]);
                    window[i][r] = b.reeldim[i][r];
                    if (!b.cbox.event1sw) {
                        EXPECT_EQ(b.wild_str[i][r].reelkind, -1) << "no mark without an event";
                    }
                }
            EXPECT_EQ(pub_static::ConvertJumsu(scorer.score_window(window).raw), b.cbox.GetJumsu);
            EXPECT_EQ(b.cbox.yegonum, b.cbox.event1sw ? 1 : 0);
            const bool shows_13 = b.reelattr[0][0] == EB || b.reelattr[0][1] == EB || b.reelattr[0][2] == EB;
            if (b.cbox.freespin) {
                ++awards;
                EXPECT_FALSE(b.cbox.event1sw);
                EXPECT_FALSE(shows_13);
                EXPECT_EQ(b.cbox.freesu, 3);
                EXPECT_EQ(bonus_cells(b.reeldim), 3);
                EXPECT_EQ(b.cbox.GetJumsu + b.cbox.AddJumsu + pub_static::freestr.jumsu, amount);
            } else {
                EXPECT_EQ(b.cbox.GetJumsu + b.cbox.AddJumsu, amount);
                EXPECT_EQ(b.cbox.event1sw, shows_13) << "a 13 on reel 0 always brings the event";
                events += b.cbox.event1sw;
                if (b.cbox.event1sw) {
                    EXPECT_LT(bonus_cells(b.reelattr), 3);
                }
                if (amount == 0) {
                    EXPECT_EQ(b.cbox.GetJumsu, 0);
                }
            }
        }
    }
    EXPECT_GT(events, 20);
    EXPECT_GT(awards, 5);
}

// A negative amount from the server is taken as 0: the spin pays nothing
// and the search ends.
TEST_F(G07Builder, ANegativeAmountPaysNothing) {
    for (uint64_t seed = 1; seed <= 5; ++seed) {
        engine::Random::seed(seed);
        build(-50);
        EXPECT_EQ(b.spin_amount(), 0);
        EXPECT_EQ(b.cbox.GetJumsu + b.cbox.AddJumsu, 0);
        EXPECT_FALSE(b.cbox.freespin);
        EXPECT_EQ(pub_static::playstr.jumsu + pub_static::playstr.addjumsu, 0);
    }
}

// During free spins an event always pays from the bank: on an ordinary
// spin with an empty bank no window with an event is taken.
TEST_F(G07Builder, AFreeSpinEventPaysFromTheBankAndNeverStandsOnAnEmptyOne) {
    auto& fs = pub_static::freestr;
    pub_static::playstr.freespinsw = true;
    int events = 0;
    for (uint64_t seed = 1; seed <= 80; ++seed) {
        engine::Random::seed(seed);
        for (int bank : {0, 400}) {
            fs.su = 5;
            fs.big_point = 3;
            fs.jumsu = bank;
            build(0);
            if (b.cbox.freespin) continue;
            EXPECT_EQ(b.cbox.changedsymbol, R_0W);
            if (!b.cbox.event1sw) continue;
            ++events;
            EXPECT_NE(bank, 0) << "an event on an empty bank";
            EXPECT_GE(b.cbox.GetJumsu, 1);
            EXPECT_EQ(b.cbox.GetJumsu + fs.jumsu, bank) << "taken out of the bank";
        }
    }
    EXPECT_GT(events, 3);
}
}  // namespace
