// Game g02's builder: its event bands and kinds, award sizes and the four
// rewrites; and the wild-run frames of its strips.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/content.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "engine/testing.h"
#include "framework/pg_buttoncheck.h"
#include "framework/pub_sound.h"
#include "games/common/line_scorer.h"
#include "games/g02/g02_cbox.h"
#include "games/g02/g02_def.h"
#include "games/g02/g02_event1.h"
#include "games/g02/g02_main.h"
#include "games/register_all.h"
#include "session/enums.h"
#include "session/pub_static.h"
#include "tests/games/play_state.h"

namespace {

using games::R_0B;
using games::R_0W;
using games::REEL_COUNT;
using games::STRIP_SET_B;

// The builder with its steps open to the tests.
struct Builder : g02_cbox {
    using g02_cbox::Cbox_EventRewrite;
    using g02_cbox::Cbox_SetFreeSpinWinSu;
    using g02_cbox::CboxEventSet;

    // Fills the window from random stops, as a try of the search does.
    void draw_window() {
        // The rewrite steps start from a filled window, so each reel gets its random stop and is
        // then read into the window before anything is copied or cleared.
        for (int i = 0; i < REEL_COUNT; ++i) {
            reelstr()[i].num = engine::Random::Range(0, games::STRIP_LENGTH);
            Cbox_GetReel3(i);
        }
        // Keeps the window as drawn in reelattr. The rewrite puts wilds into reeldim, so this copy
        // is what later tells a strip wild from a marked cell.
        std::copy(&reeldim[0][0], &reeldim[0][0] + sizeof reeldim / sizeof(int), &reelattr[0][0]);
        // One builder serves thousands of tries, and marks left from the last one would be counted
        // again.
        for (auto& reel : wild_str)
            for (auto& c : reel) c = WILD_STR{};
        // A rejected try is read as next_sw being false after the rewrite, so it has to be true
        // beforehand.
        CbStr.next_sw = true;
    }
};

// The fixed seed repeats the same draws on every run, so the checks on measured shares do not pass
// or fail by chance from run to run.
class G02Builder : public ::testing::Test {
protected:
    void SetUp() override {
        games::testing::reset_play_state(30);
        engine::Random::seed(7);
    }
};

// One row of inputs with the outcome expected: target goes into cbox.GetJumsu and bank into
// freestr.jumsu before each draw.
struct Band {
    bool free;
    int target;
    int bank;
    bool win_sw;
    double chance;          // of an event
    std::set<int> kinds;    // the kinds that may come
};

TEST_F(G02Builder, EventBandsAndKinds) {
    // Rows sit on both sides of a limit where they can: 299 never gives an event and 300 does in
    // 0.6 of draws, 1999 and 2000 differ by kind 3, 4999 and 5000 by kind 4.
    const Band bands[] = {
        {false, 299, 0, false, 0.0, {}},          {false, 300, 0, false, 0.6, {1, 2}},
        {false, 600, 0, false, 0.7, {1, 2}},      {false, 1000, 0, false, 0.8, {1, 2}},
        {false, 1999, 0, false, 0.9, {1, 2}},     {false, 2000, 0, false, 1.0, {1, 2, 3}},
        {false, 4999, 0, false, 1.0, {1, 2, 3}},  {false, 5000, 0, false, 1.0, {1, 2, 3, 4}},
        // In free spins the larger of bank and target decides.
        {true, 0, 0, false, 0.0, {}},             {true, 0, 100, true, 0.6, {1, 2}},
        {true, 0, 99, true, 0.0, {}},             {true, 200, 0, false, 0.7, {1, 2}},
        {true, 0, 500, true, 0.8, {1, 2}},        {true, 1000, 300, false, 0.9, {1, 2}},
        {true, 100, 1500, true, 1.0, {1, 2}},     {true, 0, 2000, true, 1.0, {1, 2, 3}},
        {true, 5000, 0, false, 1.0, {1, 2, 3, 4}},
    };
    Builder b;
    for (const Band& band : bands) {
        SCOPED_TRACE(testing::Message() << (band.free ? "free" : "base") << " target " << band.target << " bank "
                                        << band.bank);
        pub_static::playstr.freespinsw = band.free;
        std::set<int> kinds;
        int events = 0;
        // With 4000 draws the standard error of a 0.6 share is about 0.008, so the 0.03 tolerance
        // below is nearly four of them.
        const int n = 4000;
        for (int k = 0; k < n; ++k) {
            // The inputs are set again for each draw, so nothing a previous call changed carries
            // over. event1sw is not reset, so the count relies on CboxEventSet writing it both
            // ways.
            pub_static::freestr.jumsu = band.bank;
            pub_static::freestr.win_sw = band.win_sw;
            b.cbox.freespin = false;
            b.cbox.GetJumsu = band.target;
            b.CboxEventSet();
            if (!b.cbox.event1sw) continue;
            ++events;
            kinds.insert(b.cbox.event1kind);
        }
        EXPECT_NEAR(double(events) / n, band.chance, 0.03);
        // Equality fails on a kind outside the band and also on an allowed kind that never came.
        // For the 0.0 bands it makes even a single event a failure, which the tolerance above
        // would let through.
        EXPECT_EQ(kinds, band.kinds);
    }
    // An award made this spin leaves no room for an event.
    pub_static::playstr.freespinsw = false;
    // By the table an amount this large always brings an event outside free spins, so one call is
    // enough to show that the award is what holds it back.
    b.cbox.freespin = true;
    b.cbox.GetJumsu = 9000;
    b.CboxEventSet();
    EXPECT_FALSE(b.cbox.event1sw);
}

TEST_F(G02Builder, AwardSizesByAmount) {
    Builder b;
    const std::map<int, std::set<int>> sizes = {
        {9000, {3, 4, 5}}, {5000, {3, 4, 5}}, {4999, {3, 4}}, {2000, {3, 4}}, {1999, {3}}, {300, {3}}, {69, {3}}};
    for (const auto& [amount, want] : sizes) {
        std::map<int, int> seen;
        for (int k = 0; k < 2000; ++k) {
            // The size is read back from the same field, so each draw starts again from 3 and not
            // from the last result.
            b.cbox.freesu = 3;
            b.Cbox_SetFreeSpinWinSu(amount);
            ++seen[b.cbox.freesu];
        }
        std::set<int> got;
        for (const auto& [n, c] : seen) got.insert(n);
        EXPECT_EQ(got, want) << amount;
        // Size 5 is open only from 5000 up and should come in a tenth of draws: about 200 of the
        // 2000, with 140 to 260 accepted.
        if (amount >= 5000) {
            EXPECT_NEAR(seen[5] / 2000.0, 0.1, 0.03) << amount;
        }
    }
}

// Every try of each kind either marks cells by its rule or is rejected for
// the reason the rule gives; kinds 3 and 4 never mark over a strip wild.
TEST_F(G02Builder, RewritesMarkByKindAndRejectOverStripWilds) {
    Builder b;
    for (int kind = 1; kind <= 4; ++kind) {
        SCOPED_TRACE(kind);
        int accepted = 0, rejected = 0;
        for (int t = 0; t < 3000; ++t) {
            b.draw_window();
            b.cbox.event1kind = kind;
            b.Cbox_EventRewrite();
            int marked = 0, strip_wilds = 0;
            std::set<int> marked_reels;
            for (int i = 0; i < REEL_COUNT; ++i)
                for (int j = 0; j < 3; ++j) {
                    const WILD_STR& c = b.wild_str[i][j];
                    // Counted in the window as drawn, since in reeldim a marked cell shows the
                    // same symbol as a strip wild.
                    strip_wilds += b.reelattr[i][j] == R_0W;
                    if (!c.stat) {
                        EXPECT_EQ(c.reelkind, -1);
                        EXPECT_EQ(b.reeldim[i][j], b.reelattr[i][j]);
                        continue;
                    }
                    ++marked;
                    marked_reels.insert(i);
                    EXPECT_EQ(c.reelkind, R_0W);
                    EXPECT_EQ(b.reeldim[i][j], R_0W);
                    // Only an accepted try is held to this; a rejected one may have marked a strip
                    // wild before it was given up.
                    if (b.CbStr.next_sw && kind >= 3) {
                        EXPECT_NE(b.reelattr[i][j], R_0W) << "a strip wild marked over";
                    }
                }
            if (!b.CbStr.next_sw) {
                ++rejected;
                // Kinds 1 and 2 need at least four marked cells, and a rejected try still carries
                // its marks, so three or fewer must be found here.
                if (kind <= 2) {
                    EXPECT_LT(marked, 4);
                } else {
                    EXPECT_GT(strip_wilds, 0) << "a rejection without a strip wild";
                }
                continue;
            }
            ++accepted;
            switch (kind) {
            case 1:
            case 2: {
                // Kind 1 picks a symbol from 0 to 3 and kind 2 one from 4 to 7. The cells marked
                // must be exactly those that showed it: five cells of symbol 2 mean five marks and
                // none elsewhere.
                const int s = b.CbStr.sym_kind;
                EXPECT_TRUE(kind == 1 ? s >= 0 && s <= 3 : s >= 4 && s <= 7);
                EXPECT_GE(marked, 4);
                for (int i = 0; i < REEL_COUNT; ++i)
                    for (int j = 0; j < 3; ++j) EXPECT_EQ(b.wild_str[i][j].stat, b.reelattr[i][j] == s);
                break;
            }
            case 3: EXPECT_TRUE(marked >= 4 && marked <= 15) << marked; break;
            default:
                EXPECT_TRUE(marked_reels.size() >= 2 && marked_reels.size() <= 5);
                // A reel shows three cells, so a total of three per marked reel proves that whole
                // reels were marked: three reels give 9.
                EXPECT_EQ(marked, int(marked_reels.size()) * 3);
                for (int i : marked_reels)
                    for (int j = 0; j < 3; ++j) EXPECT_NE(b.reelattr[i][j], R_0W);
                break;
            }
        }
        // Without these floors a kind that always accepted, or always rejected, would pass with
        // half of its checks never run.
        EXPECT_GT(accepted, 100);
        EXPECT_GT(rejected, 100);
    }
}

TEST(G02Strips, WildRunsAreNumberedFromTheirLowestPosition) {
    int runs = 0;
    for (int i = 0; i < REEL_COUNT; ++i)
        for (int p = 0; p < games::STRIP_LENGTH; ++p) {
            // Frame 0 stands both for a plain symbol and for the first wild of a run, so the frame
            // alone does not tell them apart.
            if (STRIP_SET_B[i][p] != R_0W) {
                EXPECT_EQ(G02_REEL_ANI[i][p], 0);
                continue;
            }
            // A run starts at a wild with no wild just below it; position 0 always counts as a
            // start, which also keeps p - 1 in range.
            if (p == 0 || STRIP_SET_B[i][p - 1] != R_0W) {
                ++runs;
                // Stops the test before p + 2 would read past the strip's end. Since plain
                // positions must hold 0, the frames 1 and 2 expected next also prove each run is
                // at least three wilds long.
                ASSERT_LE(p + 2, games::STRIP_LENGTH - 1);
                EXPECT_EQ(G02_REEL_ANI[i][p], 0);
                EXPECT_EQ(G02_REEL_ANI[i][p + 1], 1);
                EXPECT_EQ(G02_REEL_ANI[i][p + 2], 2);
            }
        }
    EXPECT_EQ(runs, 15);
    // The count starts again at position 0 rather than carrying over from 99.
    games::StripTable wrap{};
    wrap[0][99] = wrap[0][0] = wrap[0][1] = R_0W;
    const games::StripTable f = games::number_wild_runs(wrap);
    // Had the count carried over from 99, positions 0 and 1 would hold 1 and 2.
    EXPECT_EQ(f[0][99], 0);
    EXPECT_EQ(f[0][0], 0);
    EXPECT_EQ(f[0][1], 1);
}

}  // namespace
