// Game g02 in its scene in strict mode and test mode: the zebra's timeline,
// the lion's jumps, the stop button during a show and the road of spins over
// many seeds and amounts.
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
#include "tests/game_scenes/game_scene.h"

namespace {

using games::R_0B;
using games::R_0W;
using games::REEL_COUNT;
using games::STRIP_SET_B;

// The builder with its steps open to the tests.

class G02Scene : public gametest::GameScene<g02_main, g02_cbox> {
protected:
    G02Scene() : GameScene("G02_TambroVeskor") {}
    void SetUp() override { open(1); }

    void open(uint64_t seed) {
        ASSERT_NO_FATAL_FAILURE(open_seeded(seed, event));
    }

    engine::Button& stop_button() const { return *main->PB_DEF->P_BUTTONF->Button_stop; }

    // Marks cells for a show started by hand.
    void mark(int i, int r) {
        cbox->wild_str[i][r].stat = true;
        cbox->wild_str[i][r].reelkind = R_0W;
        cbox->reeldim[i][r] = R_0W;
    }

    // Runs the show until it ends; returns its frames.
    template <class Watch>
    int run_show(int kind, Watch watch, int limit = 60 * 60) {
        event->SetEvent(kind);
        for (int f = 1; f <= limit; ++f) {
            rt.run_frame();
            watch(f);
            if (!event->GetEventStatus()) return f;
        }
        ADD_FAILURE() << "the show did not end within " << limit << " frames";
        return limit;
    }

    g02_event1* event = nullptr;
};

// The zebra enters for 7 s, the frame slides back for 1 s, then its reels
// turn from 1.17 s into the act, 0.17 s apart, and the act ends 3 s after
// the last; its sound runs from its entrance to the end of the act.
TEST_F(G02Scene, ZebraTimeline) {
    for (int i = 0; i < REEL_COUNT; ++i)
        if (i != 2) mark(i, i % 3);
    std::map<int, int> turned;   // reel -> frame
    int act_start = 0, act_end = 0, sound_from = 0, sound_to = 0;
    const int frames = run_show(1, [&](int f) {
        const auto& e = event->EventStr;
        if (e.seq == g02_event1::EV_SEQ::ACT && !act_start) act_start = f;
        if (e.seq == g02_event1::EV_SEQ::ADDWIN && !act_end) act_end = f;
        const bool zebra = main->PB_DEF->PB_SNDF->IsPlay(G02SND::EV_ZEBRA_SND);
        if (zebra && !sound_from) sound_from = f;
        if (!zebra && sound_from && !sound_to) sound_to = f;
        for (int i = 0; i < REEL_COUNT; ++i)
            if (cbox->wild_str[i][i % 3].act && !turned.count(i)) turned[i] = f;
    });
    // 7 s of entrance (its first frame sets it up), then 1 s of the slide back.
    EXPECT_NEAR(act_start, 1 + 7 * 60 + 60, 3);
    ASSERT_EQ(turned.size(), 4u) << "reel 2 has no marked cell and stays silent";
    EXPECT_NEAR(turned[0] - act_start, 70, 2);   // 1.17 s into the act
    EXPECT_NEAR(turned[1] - turned[0], 10, 1);
    EXPECT_NEAR(turned[3] - turned[1], 20, 2);   // reel 2's turn passes without a cell
    EXPECT_NEAR(turned[4] - turned[3], 10, 1);
    EXPECT_NEAR(act_end - turned[4], 3 * 60, 2);
    EXPECT_NEAR(sound_from, 60, 1);
    EXPECT_GE(sound_to, act_end - 1);
    // ADDWIN for 0.5 s, END for 1 s.
    EXPECT_NEAR(frames - act_end, 90, 3);
    for (int i = 0; i < REEL_COUNT; ++i)
        for (int r = 0; r < 3; ++r) EXPECT_FALSE(cbox->wild_str[i][r].act);
}

// A lion with five marked reels jumps five times, alternating its side, and
// takes each reel once.
TEST_F(G02Scene, LionVisitsEachMarkedReelOnce) {
    for (int i = 0; i < REEL_COUNT; ++i)
        for (int r = 0; r < 3; ++r) mark(i, r);
    std::vector<int> order;
    std::vector<int> starts;
    int last_seq = -1;
    run_show(4, [&](int) {
        const auto& e = event->EventStr;
        if (e.seq == g02_event1::EV_SEQ::START && last_seq != e.seq) starts.push_back(e.count);
        last_seq = e.seq;
        for (int i = 0; i < REEL_COUNT; ++i)
            if (!cbox->wild_str[i][0].stat && std::find(order.begin(), order.end(), i) == order.end()) order.push_back(i);
    });
    EXPECT_EQ(event->EventStr.count, 5);
    EXPECT_EQ(starts, (std::vector<int>{0, 1, 2, 3, 4}));
    std::vector<int> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4}));
}

// The anticipation reads the window the reels land on: after the second
// reel with a bonus symbol every later reel waits 120 frames more than the
// one before; reels 3 and 4 mark their landing only after one and two marked
// reels before them.
TEST_F(G02Scene, AnticipationAndLandingMarksFromTheLandedWindow) {
    struct Case {
        std::vector<int> bonus_reels;
        std::array<int, REEL_COUNT> delay;
        std::array<bool, REEL_COUNT> marks;
    };
    const Case cases[] = {
        {{0, 2}, {0, 0, 0, 120, 240}, {true, false, true, false, false}},
        {{0, 2, 3}, {0, 0, 0, 120, 240}, {true, false, true, true, false}},
        {{0, 1}, {0, 0, 120, 240, 360}, {true, true, false, false, false}},
        {{3}, {0, 0, 0, 0, 0}, {false, false, false, false, false}},
        {{4}, {0, 0, 0, 0, 0}, {false, false, false, false, false}},
        {{0, 4}, {0, 0, 0, 0, 0}, {true, false, false, false, false}},
        {{1, 3, 4}, {0, 0, 0, 0, 120}, {false, true, false, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "bonus reels " << testing::PrintToString(c.bonus_reels));
        for (int i = 0; i < REEL_COUNT; ++i) {
            main->reelstr[size_t(i)].stopdly = 0;
            main->free_stopact_sw[size_t(i)] = false;
            for (int r = 0; r < 3; ++r) cbox->reelattr[i][r] = cbox->reeldim[i][r] = 0;
        }
        for (int i : c.bonus_reels) {
            cbox->reelattr[i][1] = R_0B;
            // An event may have covered the scored window's bonus symbol.
            cbox->reeldim[i][1] = R_0W;
        }
        main->SpinStartCheck2FreeSymbol();
        for (int i = 0; i < REEL_COUNT; ++i) {
            EXPECT_EQ(main->reelstr[size_t(i)].stopdly, c.delay[size_t(i)]) << "reel " << i;
            EXPECT_EQ(main->free_stopact_sw[size_t(i)], c.marks[size_t(i)]) << "reel " << i;
        }
    }
}

// Over many seeds and amounts the money property holds; an event spin's
// shown window scores its line win; the stop button is off exactly while a
// show runs.
TEST_F(G02Scene, EverySpinEndsInReadyAndPaysItsAmount) {
    const int amounts[] = {0, 5, 25, 150, 320, 700, 1100, 1600, 2000, 2600, 5000, 7500};
    const games::LineScorer scorer(games::tables_5x3(STRIP_SET_B));
    int events = 0;
    std::set<int> kinds;
    bool showing = false;
    road_frame = [&] {
        const bool now = event->GetEventStatus();
        if (now) {
            EXPECT_FALSE(stop_button().interactable) << "the stop button during a show";
        }
        if (showing && !now) {
            EXPECT_TRUE(stop_button().interactable) << "the stop button after a show";
        }
        showing = now;
    };
    road_spin = [&](std::span<const nlohmann::json> spin) {
        for (const nlohmann::json& r : spin) {
            const int kind = r["event_kind"].get<int>();
            if (kind == 0) continue;
            ++events;
            kinds.insert(kind);
            int window[REEL_COUNT][games::MAX_ROWS] = {};
            for (int i = 0; i < REEL_COUNT; ++i)
                for (int row = 0; row < 3; ++row) window[i][row] = r["final"][size_t(i)][size_t(row)].get<int>();
            EXPECT_EQ(pub_static::ConvertJumsu(scorer.score_window(window).raw), r["line_win"].get<int>());
        }
    };
    RoadTally tally;
    check_spin_roads(amounts, 3, [this](uint64_t seed) { open(seed); }, tally);
    EXPECT_GT(tally.checked, 36);
    EXPECT_GT(events, 5);
    EXPECT_GT(tally.features, 0);
    EXPECT_GE(kinds.size(), 3u);
}

}  // namespace
