// Game g08 in its scene in strict mode: the wheel stopping on its angle with
// the matching clip, the cash board counting up to the amount, the wild boxes
// growing their wild reels in the event state, the retrigger boards, and the
// spin road over many seeds and amounts (back to ready within a bound, every
// amount paid, a free-spin feature paying exactly its bank).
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
#include "tests/game_scenes/game_scene.h"
#include "tests/games/reference_scorer.h"

namespace {

using games::R_0B;
using games::R_0W;
using gametest::Leg;

using Window = int[games::REEL_COUNT][games::MAX_ROWS];

// The line win per level that a window pays, by the plain scorer.
int line_win(const Window& w) {
    std::vector<LINE_STR> lines(30);
    return pub_static::ConvertJumsu(games::testing::plain_score(*games::module_tables("g08"), w, lines.data()).raw);
}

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
    check_spin_roads(amounts, 8, [this](uint64_t seed) { open(seed); }, tally, 200000);
    EXPECT_GT(tally.features, 0);
    EXPECT_GT(tally.checked, 80);
    EXPECT_EQ(pub_static::freestr.jumsu, 0) << "nothing is left in the bank";
}

}  // namespace
