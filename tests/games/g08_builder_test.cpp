// Game g08's builder in strict mode: the features it draws and how each pays
// its bank, the feature chance by award band, the wheel's angles, and the
// free spins' wilds and retriggers.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/components.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "engine/testing.h"
#include "framework/p_bigwin.h"
#include "games/g08/g08_bgact.h"
#include "games/g08/g08_cbox.h"
#include "games/g08/g08_event1.h"
#include "games/g08/g08_main.h"
#include "games/g08/g08_yego.h"
#include "session/enums.h"
#include "session/pub_static.h"
#include "tests/games/play_state.h"
#include "tests/games/reference_scorer.h"

namespace {

using games::R_0B;
using games::R_0W;

using Window = int[games::REEL_COUNT][games::MAX_ROWS];

// Bonus symbols the window shows on reel 4, and anywhere else.
int bonus_on_reel4(const Window& w) {
    int n = 0;
    for (int r = 0; r < 3; ++r) n += w[4][r] == R_0B;
    return n;
}
int bonus_elsewhere(const Window& w) {
    int n = 0;
    for (int i = 0; i < 4; ++i)
        for (int r = 0; r < 3; ++r) n += w[i][r] == R_0B;
    return n;
}

// The line win per level that a window pays, by the plain scorer.
int line_win(const Window& w) {
    std::vector<LINE_STR> lines(30);
    return pub_static::ConvertJumsu(games::testing::plain_score(*games::module_tables("g08"), w, lines.data()).raw);
}

class G08Builder : public gametest::BuilderTest {
protected:
    // One spin's build, its decisions cleared first as a spin start does.
    static void build(g08_cbox& b, int amount) {
        games::clear_spin_decisions(b.cbox);
        pub_static::playstr.jumsu = pub_static::playstr.addjumsu = 0;
        b.use_test_jumsu = true;
        b.test_jumsu = amount;
        b.Cbox();
    }
    engine::testing::StrictScope strict;
};

// Every kind of feature shows its own window and leaves its amount where it
// is paid from: the lines (kinds 0, 3, 4, the bank then empty) or the bank
// (free spins and cash, no line win).
TEST_F(G08Builder, EachFeatureKindShowsItsWindowAndHoldsItsAmount) {
    g08_cbox b;
    std::map<int, int> seen;
    for (uint64_t seed = 1; seed <= 400 && seen.size() < 5; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::seed(seed);
        pub_static::freestr.jumsu = 0;
        const int amount = 1500 + 250 * int(seed % 8);
        build(b, amount);
        const auto& c = b.cbox;
        const int bank = pub_static::freestr.jumsu;
        const int paid = pub_static::playstr.jumsu + pub_static::playstr.addjumsu;
        EXPECT_EQ(bonus_elsewhere(b.reeldim), 0);
        EXPECT_FALSE(c.freespin) << "free spins come only from the wheel";
        EXPECT_EQ(line_win(b.reeldim), c.GetJumsu) << "the window scores its line win";
        if (!c.event1sw) {
            EXPECT_EQ(bonus_on_reel4(b.reeldim), 0);
            EXPECT_EQ(paid, amount);
            EXPECT_EQ(c.yegonum, 0);
            continue;
        }
        ++seen[c.event1kind];
        int wild_cells = 0;
        for (int i = 0; i < 5; ++i)
            for (int r = 0; r < 3; ++r) {
                wild_cells += b.wild_str[i][r].stat;
                EXPECT_EQ(b.reeldim[i][r], b.wild_str[i][r].stat ? R_0W : b.reelattr[i][r]);
            }
        switch (c.event1kind) {
        case g08_cbox::WILD_BOX: {
            EXPECT_EQ(c.yegonum, 1) << "the box preview starts with the spin";
            EXPECT_EQ(bonus_on_reel4(b.reeldim), 0);
            int caught = 0;
            for (int i = 0; i < 5; ++i) {
                int boxes = 0, box_row = -1;
                for (int r = 0; r < 3; ++r)
                    if (b.wild_str[i][r].act) ++boxes, box_row = r;
                ASSERT_EQ(boxes, 1) << "one box per reel";
                const bool wild = b.reelattr[i][box_row] == R_0W;
                caught += wild;
                for (int r = 0; r < 3; ++r) EXPECT_EQ(b.wild_str[i][r].stat, wild);
            }
            EXPECT_GE(caught, 1);
            EXPECT_EQ(paid, amount);
            EXPECT_EQ(bank, 0) << "the bank is paid";
            break;
        }
        case g08_cbox::FREE_SPIN:
        case g08_cbox::CASH:
            EXPECT_EQ(c.yegonum, 0) << "the wheel comes once the reels stand";
            EXPECT_EQ(wild_cells, 0);
            EXPECT_EQ(bonus_on_reel4(b.reeldim), 1);
            EXPECT_EQ(paid, 0);
            EXPECT_EQ(bank, amount);
            break;
        case g08_cbox::SMALL_WILD:
            EXPECT_GE(wild_cells, 5);
            EXPECT_LE(wild_cells, 12);
            for (int i = 0; i < 5; ++i)
                for (int r = 0; r < 3; ++r)
                    if (b.wild_str[i][r].stat) { EXPECT_NE(b.reelattr[i][r], R_0W); }
            EXPECT_EQ(bonus_on_reel4(b.reeldim), 1) << "never covered by a small wild";
            EXPECT_EQ(paid, amount);
            EXPECT_EQ(bank, 0);
            break;
        case g08_cbox::WILD_REEL: {
            int reels = 0;
            for (int i = 0; i < 5; ++i) {
                const bool wild = b.wild_str[i][0].stat;
                reels += wild;
                for (int r = 0; r < 3; ++r) EXPECT_EQ(b.wild_str[i][r].stat, wild);
            }
            EXPECT_FALSE(b.wild_str[4][0].stat);
            EXPECT_GE(reels, 1);
            EXPECT_LE(reels, 4);
            EXPECT_EQ(bonus_on_reel4(b.reeldim), 1);
            EXPECT_EQ(paid, amount);
            EXPECT_EQ(bank, 0);
            break;
        }
        default: ADD_FAILURE() << "kind " << c.event1kind;
        }
    }
    EXPECT_EQ(seen.size(), 5u);
}

// Features follow the award bands: none below 100 points; at 1500 and above
// six spins in ten.
TEST_F(G08Builder, FeatureChanceFollowsTheAwardBands) {
    g08_cbox b;
    int low = 0, high = 0;
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        engine::Random::seed(seed);
        pub_static::freestr.jumsu = 0;
        build(b, 95);
        low += b.cbox.event1sw;
        pub_static::freestr.jumsu = 0;
        build(b, 3000);
        high += b.cbox.event1sw;
    }
    EXPECT_EQ(low, 0);
    EXPECT_NEAR(high / 300.0, 0.6, 0.1);
}

// The wheel's angle by the spin's result: 0/180 by the free-spin size, 315
// up to 999 points of cash and 135 from 1000, 225/45 by the small wilds,
// 270/90 by the wild reels.
TEST_F(G08Builder, WheelAngleNamesTheResult) {
    g08_cbox b;
    auto& bank = pub_static::freestr.jumsu;
    const auto set_cells = [&](int cells, bool whole_reels) {
        for (auto& reel : b.wild_str)
            for (auto& w : reel) w = WILD_STR{};
        for (int n = 0; n < cells; ++n) {
            if (whole_reels)
                for (int r = 0; r < 3; ++r) b.wild_str[n][r].stat = true;
            else
                b.wild_str[n % 5][n / 5].stat = true;
        }
    };
    struct Case {
        int kind, bank, cells;
        float angle;
    };
    const Case cases[] = {
        {g08_cbox::CASH, 999, 0, 315}, {g08_cbox::CASH, 1000, 0, 135}, {g08_cbox::CASH, 5, 0, 315},
        {g08_cbox::SMALL_WILD, 0, 5, 225}, {g08_cbox::SMALL_WILD, 0, 8, 225}, {g08_cbox::SMALL_WILD, 0, 9, 45},
        {g08_cbox::SMALL_WILD, 0, 12, 45}, {g08_cbox::WILD_REEL, 0, 1, 270}, {g08_cbox::WILD_REEL, 0, 2, 270},
        {g08_cbox::WILD_REEL, 0, 3, 90}, {g08_cbox::WILD_REEL, 0, 4, 90}, {g08_cbox::FREE_SPIN, 295, 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << k.kind << " bank " << k.bank << " cells " << k.cells);
        b.cbox.event1kind = k.kind;
        bank = k.bank;
        set_cells(k.cells, k.kind == g08_cbox::WILD_REEL);
        EXPECT_EQ(b.WheelStopAngle(), k.angle);
    }
    // The free-spin result: 7 or 10 spins (3 or 4 bonus symbols), never 15.
    std::set<int> sizes;
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        engine::Random::seed(seed);
        b.cbox = CBOX_STR{};
        b.cbox.event1kind = g08_cbox::FREE_SPIN;
        bank = 6000;
        const float a = b.WheelStopAngle();
        EXPECT_TRUE(b.cbox.freespin);
        EXPECT_EQ(a, b.cbox.freesu == 4 ? 180.0f : 0.0f);
        sizes.insert(b.cbox.freesu);
    }
    EXPECT_EQ(sizes, (std::set<int>{3, 4}));
}

// Every free spin carries the wild boxes with at least one wild reel; only a
// retrigger (3 bonus symbols' board) shows a bonus symbol on reel 4.
TEST_F(G08Builder, FreeSpinsAlwaysCatchAWildAndShowTheBonusOnlyOnARetrigger) {
    g08_cbox b;
    auto& fs = pub_static::freestr;
    pub_static::playstr.freespinsw = true;
    int retriggers = 0, spins = 0;
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::seed(seed);
        fs.su = 1 + int(seed % 7);
        fs.big_point = 3;
        fs.jumsu = 400;
        build(b, 0);
        const auto& c = b.cbox;
        if (!c.event1sw) continue;  // the bounded path dropped the boxes
        ++spins;
        EXPECT_EQ(c.event1kind, g08_cbox::WILD_BOX);
        EXPECT_EQ(c.yegonum, 1);
        int reels = 0;
        for (int i = 0; i < 5; ++i) reels += b.wild_str[i][0].stat;
        EXPECT_GE(reels, 1);
        EXPECT_EQ(bonus_on_reel4(b.reeldim), c.freespin ? 1 : 0);
        if (c.freespin) {
            ++retriggers;
            EXPECT_EQ(c.freesu, 3);
        }
        EXPECT_EQ(line_win(b.reeldim), c.GetJumsu);
    }
    EXPECT_GT(spins, 190);
    EXPECT_GT(retriggers, 0);
}
}  // namespace
