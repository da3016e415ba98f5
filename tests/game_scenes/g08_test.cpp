// Game g08 in strict mode: the features its builder draws and how each pays
// its bank, the wheel stopping on its angle with the matching clip, the cash
// board counting up to the amount, the wild boxes growing their wild reels in
// the event state, the retrigger boards, and the spin road over many seeds
// and amounts (back to ready within a bound, every amount paid, a free-spin
// feature paying exactly its bank).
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
#include "tests/games/game_scene.h"
#include "tests/games/reference_scorer.h"

namespace {

using games::R_0B;
using games::R_0W;
using gametest::Leg;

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

// ---------------------------------------------------------------- scene ----

class G08Scene : public gametest::GameScene<g08_main, g08_cbox> {
protected:
    G08Scene() : GameScene("G08_MirventOskal") {}
    void SetUp() override { open(1); }
    void open(uint64_t seed) {
        ASSERT_NO_FATAL_FAILURE(open_seeded(seed, event, yego, bg));
    }
    std::vector<Leg> spin(int amount, int limit = 40000, const std::function<void()>& each = [] {}) {
        return spin_road(amount, limit, each, false);
    }
    // Spins `amount` until a spin carries feature `kind` (at most `tries`),
    // running `each` every frame of that spin.
    bool spin_feature(int kind, int amount, const std::function<void()>& each, int tries = 80) {
        for (int k = 0; k < tries; ++k) {
            bool hit = false;
            spin(amount, 60000, [&] {
                if (state() == GSEQ::REEL_SPIN && cbox->cbox.event1sw && cbox->cbox.event1kind == kind &&
                    !pub_static::playstr.freespinsw)
                    hit = true;
                if (hit) each();
            });
            if (hit) return true;
        }
        return false;
    }
    g08_event1* event = nullptr;
    g08_yego* yego = nullptr;
    g08_bgact* bg = nullptr;
};

// The wheel turns for at least 360 frames of its second step, stops exactly
// on the result's angle at one degree a frame and plays that angle's clip.
// The beam then serves all 15 cells for small wilds (1000 frames) and all
// five reels for wild reels (569), revealing every wild cell, and the shown
// window scores the spin's line win.
TEST_F(G08Scene, WheelStopsOnItsAngleWithTheMatchingClip) {
    auto* wheel = engine::find("EV_STONE_WHEEL")->try_get<engine::Animation>();
    ASSERT_NE(wheel, nullptr);
    std::set<int> angles;
    for (int kind : {g08_cbox::FREE_SPIN, g08_cbox::CASH, g08_cbox::SMALL_WILD, g08_cbox::WILD_REEL}) {
        SCOPED_TRACE(kind);
        int start_frames = 0, stops = 0, beam_frames = 0;
        int last_seq = -1;
        const bool found = spin_feature(kind, 400, [&] {
            const auto& e = event->EventStr;
            if (state() != GSEQ::REEL_WILD_EVENT) return;
            if (e.seq == g08_event1::EV_SEQ::START) start_frames = e.dly;
            if (e.seq == g08_event1::EV_SEQ::ACT2) beam_frames = e.dly + 1;
            if (e.seq == g08_event1::EV_SEQ::ACT1 && last_seq == g08_event1::EV_SEQ::START) {
                ++stops;
                EXPECT_GE(start_frames, 359);
                EXPECT_LT(start_frames, 360 + 362);
                EXPECT_EQ(e.wheel_ang, e.stop_ang);
                EXPECT_EQ(e.wheel_speed, 1.0f);
                EXPECT_EQ(wheel->current(), "g08_ev_stone_cycle_stop_" + std::to_string(int(e.stop_ang)));
                EXPECT_NEAR(wheel->object().transform().local_euler().y, e.stop_ang, 1e-3f);
                angles.insert(int(e.stop_ang));
                if (kind == g08_cbox::FREE_SPIN) { EXPECT_TRUE(e.stop_ang == 0 || e.stop_ang == 180); }
            }
            last_seq = e.seq;
        });
        ASSERT_TRUE(found);
        EXPECT_EQ(stops, 1);
        if (kind == g08_cbox::SMALL_WILD) { EXPECT_EQ(beam_frames, 1000); }
        if (kind == g08_cbox::WILD_REEL) { EXPECT_EQ(beam_frames, 569); }
        if (kind != g08_cbox::SMALL_WILD && kind != g08_cbox::WILD_REEL) continue;
        const auto& rec = main->spin_records().back();
        Window w{};
        for (int i = 0; i < 5; ++i)
            for (int r = 0; r < 3; ++r) {
                EXPECT_FALSE(cbox->wild_str[i][r].stat) << "every wild cell was revealed";
                w[i][r] = rec["final"][size_t(i)][size_t(r)].get<int>();
                EXPECT_EQ(w[i][r], cbox->reeldim[i][r]);
            }
        EXPECT_EQ(line_win(w) * pub_static::playstr.gamelevel, rec["line_win"].get<int>());
    }
    for (int a : angles) EXPECT_EQ(a % 45, 0);
}

// The cash board counts up in steps of 5 to 45 points every 30 frames and
// ends on exactly the bank times the level, which the spin then pays.
TEST_F(G08Scene, CashBoardCountsUpToExactlyTheAmount) {
    pub_static::playstr.gamelevel = 2;
    auto* text = engine::find("ev_jumsu_win_txt")->try_get<engine::Text>();
    ASSERT_NE(text, nullptr);
    std::vector<int> shown_values;
    int bank = 0, step_frame = -1, last_frame = 0, frame = 0;
    const bool found = spin_feature(g08_cbox::CASH, 700, [&] {
        ++frame;
        if (state() != GSEQ::REEL_WILD_EVENT) return;
        if (event->EventStr.seq == g08_event1::EV_SEQ::ACT2 && bank == 0) bank = pub_static::freestr.jumsu;
        const int v = std::stoi(text->text());
        if (shown_values.empty() ? v != 0 : v != shown_values.back()) {
            if (step_frame >= 0) { EXPECT_EQ(frame - last_frame, 30); }
            step_frame = frame;
            last_frame = frame;
            shown_values.push_back(v);
        }
    });
    ASSERT_TRUE(found);
    ASSERT_GT(bank, 0);
    ASSERT_FALSE(shown_values.empty());
    EXPECT_EQ(shown_values.back(), bank * 2);
    for (size_t k = 0; k < shown_values.size(); ++k) {
        const int before = k == 0 ? 0 : shown_values[k - 1];
        const int step = shown_values[k] - before;
        EXPECT_GT(step, 0);
        EXPECT_EQ(step % 10, 0) << "steps of 5 points at level 2";
        if (k + 1 < shown_values.size()) { EXPECT_LE(step, 90); }
    }
    EXPECT_EQ(pub_static::freestr.jumsu, 0);
    const auto& rec = main->spin_records().back();
    EXPECT_EQ(rec["line_win"].get<int>(), bank * 2) << "the cash is the spin's win";
}

// The wild boxes: the boxes appear while the reels spin; once they stand,
// each reel whose box caught a wild grows in state 14 and its faces become
// the tall wild's parts; the shown window scores the spin's line win.
TEST_F(G08Scene, WildBoxesGrowInTheEventStateAndTheWindowScoresItsWin) {
    int seen = 0;
    for (int k = 0; k < 40 && seen < 3; ++k) {
        bool boxes = false, boxes_at_stop = false;
        std::array<bool, 5> wild_reel{};
        const auto watch = [&] {
            const auto& c = cbox->cbox;
            if (state() == GSEQ::REEL_SPIN && c.event1sw && c.event1kind == g08_cbox::WILD_BOX && !boxes &&
                !pub_static::playstr.freespinsw) {
                boxes = true;
                for (int i = 0; i < 5; ++i) wild_reel[size_t(i)] = cbox->wild_str[i][0].stat;
            }
            if (boxes && state() == GSEQ::REEL_WILD_EVENT && event->EventStr.seq == 0 && event->EventStr.dly == 1) {
                int shown_boxes = 0;
                for (int i = 0; i < 5; ++i)
                    for (int r = 0; r < 3; ++r) shown_boxes += event->GetEvent1SymbolBox(i, r);
                boxes_at_stop = shown_boxes == 5;
            }
        };
        spin(k % 2 ? 1600 : 2000, 40000, watch);
        if (!boxes || pub_static::playstr.freespinsw) continue;
        ++seen;
        EXPECT_TRUE(boxes_at_stop) << "one box per reel stands when the reels stop";
        const auto& rec = main->spin_records().back();
        Window w{};
        for (int i = 0; i < 5; ++i)
            for (int r = 0; r < 3; ++r) {
                w[i][r] = rec["final"][size_t(i)][size_t(r)].get<int>();
                EXPECT_EQ(w[i][r], cbox->reeldim[i][r]);
                if (wild_reel[size_t(i)]) { EXPECT_EQ(w[i][r], R_0W); }
            }
        EXPECT_EQ(line_win(w) * pub_static::playstr.gamelevel, rec["line_win"].get<int>());
        for (int i = 0; i < 5; ++i)
            for (int r = 0; r < 3; ++r) EXPECT_FALSE(event->GetEvent1SymbolBox(i, r)) << "boxes hidden after the growth";
    }
    EXPECT_GE(seen, 1);
}

// A retrigger's board in free spins adds 5, 10 or 15 spins for 3, 4 or 5
// bonus symbols.
TEST_F(G08Scene, RetriggersAddFiveTenOrFifteenSpins) {
    auto& ps = pub_static::playstr;
    auto& fs = pub_static::freestr;
    for (const auto& [freesu, more] : std::vector<std::pair<int, int>>{{3, 5}, {4, 10}, {5, 15}}) {
        SCOPED_TRACE(freesu);
        ps.freespinsw = true;
        fs.su = 2;
        ps.jumsu = ps.addjumsu = 0;
        cbox->cbox.freespin = true;
        cbox->cbox.freesu = freesu;
        ps.dly = 0;
        ps.reelact = GSEQ::REEL_RESULT;
        main->PB_DEF->BIGWINF->SetBigWinSkipStat(true);  // as entering the result does
        const int frames = run_until([] { return pub_static::playstr.reelact == GSEQ::REEL_FREESPIN_WIN; }, 600);
        ASSERT_GT(frames, 0) << ps.reelact << " dly " << ps.dly << " skip " << ps.skipsw;
        EXPECT_EQ(fs.su, 2 + more);
        EXPECT_EQ(fs.view_su, more);
        run_until([] { return pub_static::playstr.reelact == GSEQ::REEL_READY; }, 2000);
    }
}

// Over many seeds and amounts: every spin returns to ready within a bound,
// every paid spin pays line win + extra win = its amount (a cash feature on
// its lines), and a free-spin feature pays exactly its bank over its spins.
// The event state may hold the cash count-up: 5000 points take about 6200
// frames at its pace.
TEST_F(G08Scene, EverySpinEndsInReadyAndPaysItsAmount) {
    const int amounts[] = {0, 5, 25, 35, 120, 310, 720, 1500, 2500, 5000};
    road_state_frames = 40000;
    RoadTally tally;
    check_spin_roads(amounts, 4, [this](uint64_t seed) { open(seed); }, tally, 200000);
    EXPECT_GT(tally.features, 0);
    EXPECT_GT(tally.checked, 40);
    EXPECT_EQ(pub_static::freestr.jumsu, 0) << "nothing is left in the bank";
}

}  // namespace
