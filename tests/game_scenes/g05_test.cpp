// Game g05 in its scene in strict mode: the lamp preview in the event state,
// the background move in world space, the jackpot pause, and the spin road
// over many seeds and amounts (back to ready within a bound, every amount
// paid, every feature paying its bank).
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/content.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "engine/testing.h"
#include "framework/pg_buttoncheck.h"
#include "framework/pub_symbol_spin.h"
#include "games/g05/g05_bgact.h"
#include "games/g05/g05_cbox.h"
#include "games/g05/g05_event1.h"
#include "games/g05/g05_main.h"
#include "games/g05/g05_yego.h"
#include "games/register_all.h"
#include "session/enums.h"
#include "session/pub_static.h"
#include "tests/game_scenes/game_scene.h"

namespace {

using games::R_0B;
using games::R_0W;

using gametest::Leg;

class G05Scene : public gametest::GameScene<g05_main, g05_cbox> {
protected:
    G05Scene() : GameScene("G05_NivroTalmek") {}
    void SetUp() override { open(1); }

    void open(uint64_t seed) {
        ASSERT_NO_FATAL_FAILURE(open_seeded(seed, yego, bg));
    }

    // Presses spin for `amount` and runs until ready outside free spins (a
    // whole feature when the spin awards one); the road of states it took.
    std::vector<Leg> spin(int amount, int limit = 40000, const std::function<void()>& each_frame = {}) {
        return spin_road(amount, limit, [&] { if (each_frame) each_frame(); }, false);
    }
    static bool visits(const std::vector<Leg>& road, int s) {
        for (const Leg& l : road)
            if (l.state == s) return true;
        return false;
    }

    // The reels' window as shown now.
    std::array<std::array<int, 3>, 5> shown() const {
        std::array<std::array<int, 3>, 5> w{};
        const PUB_Symbol_Spin& sym = *main->PB_DEF->PB_SYM_SPINF;
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < 5; ++j) {
                const int r = sym.GetSymbolDimLoc(i, j, 5);
                if (r >= 0 && r < 3) w[size_t(i)][size_t(r)] = sym.GetSymbolKind(i, j);
            }
        return w;
    }

    g05_yego* yego = nullptr;
    g05_bgact* bg = nullptr;
};

// The event state comes only with an event, plays the lamps to their end,
// and leaves the faces on the scored window; without an event it is skipped.
TEST_F(G05Scene, EventStateOnlyWithAnEventAndTheLampsEnd) {
    int events = 0, plain = 0;
    for (int k = 0; k < 40 && (events < 3 || plain < 3); ++k) {
        const size_t first = main->spin_records().size();
        const std::vector<Leg> road = spin(k % 2 ? 0 : 1500);
        const auto& rec = main->spin_records()[first];
        const bool event = rec["event_kind"].get<int>() != 0;
        if (rec["spin"] != "paid" || rec["free_awarded"].get<int>() != 0) continue;
        EXPECT_EQ(visits(road, GSEQ::REEL_WILD_EVENT), event);
        if (!event) {
            ++plain;
            EXPECT_EQ(rec["preview"].get<int>(), 0);
            EXPECT_EQ(rec["landed"], rec["final"]);
            continue;
        }
        ++events;
        EXPECT_EQ(rec["event_kind"].get<int>(), 3);
        EXPECT_EQ(rec["preview"].get<int>(), 3);
        EXPECT_EQ(yego->YegoStr.seq, g05_yego::YEGO_SEQ::END);
        EXPECT_FALSE(yego->YegoStr.act_sw);
        EXPECT_EQ(cbox->cbox.yegonum, 0);
        EXPECT_EQ(yego->YegoStr.symbol_color, 1.0f) << "the reels are lit again";
        for (int i = 0; i < 5; ++i)
            for (int r = 0; r < 3; ++r)
                EXPECT_EQ(rec["final"][size_t(i)][size_t(r)].get<int>(), cbox->reeldim[i][r]);
        EXPECT_NE(rec["landed"], rec["final"]);
    }
    EXPECT_GE(events, 3);
    EXPECT_GE(plain, 3);
}

// Each lamp's turn sends one copy per cell of its symbol, 10 frames apart in
// reel-then-row order (base game), or five at once from lamp 3 alone (free
// spins, without the event music); the faces turn wild only at the finish.
TEST_F(G05Scene, LampTurnsSendTheirCopies) {
    auto* event = engine::find("SCRIPT_")->try_get<g05_event1>();
    ASSERT_NE(event, nullptr);
    auto* bgm = engine::find("SOUND_/GAME_SOUND/41ev_bgm")->get<engine::AudioSource>().get();
    int base_events = 0, free_events = 0;
    bool was_in_event = false;
    std::vector<int> lamps;
    std::array<std::array<int, 3>, 5> landed{};
    int bgm_plays = 0;
    bool free = false;
    const auto watch = [&] {
        const bool in_event = state() == GSEQ::REEL_WILD_EVENT;
        if (in_event && !was_in_event) {
            lamps.clear();
            landed = shown();
            bgm_plays = bgm->play_count();
            free = pub_static::playstr.freespinsw;
        }
        if (in_event && (yego->YegoStr.seq < g05_yego::YEGO_SEQ::FINISH ||
                         (yego->YegoStr.seq == g05_yego::YEGO_SEQ::FINISH && yego->YegoStr.dly < 30))) {
            EXPECT_EQ(shown(), landed) << "the faces change only at the finish";
        }
        if (in_event && yego->YegoStr.seq == g05_yego::YEGO_SEQ::EVENT_START && event->EventStr.dly == 1) {
            lamps.push_back(yego->YegoStr.yego_type_idx);
            std::vector<int> waits;
            for (int i = 0; i < 5; ++i)
                for (int r = 0; r < 3; ++r)
                    if (cbox->wild_str[i][r].act) waits.push_back(event->EventStr.symbol_dly[i][r]);
            if (free) {
                EXPECT_EQ(waits, std::vector<int>(5, 0));
            } else {
                int cells = 0;
                for (int i = 0; i < 5; ++i)
                    for (int r = 0; r < 3; ++r) cells += cbox->reelattr[i][r] == event->EventStr.symbol_kind;
                ASSERT_EQ(int(waits.size()), cells);
                for (size_t n = 0; n < waits.size(); ++n) EXPECT_EQ(waits[n], 10 * int(n));
            }
        }
        if (!in_event && was_in_event) {
            if (free) {
                ++free_events;
                EXPECT_EQ(lamps, std::vector<int>{3});
                EXPECT_EQ(bgm->play_count(), bgm_plays) << "no event music in free spins";
            } else {
                ++base_events;
                EXPECT_EQ(lamps, (std::vector<int>{1, 2, 3}));
                EXPECT_EQ(bgm->play_count(), bgm_plays + 1);
            }
        }
        was_in_event = in_event;
    };
    for (int k = 0; k < 60 && (base_events < 2 || free_events < 1); ++k) spin(k % 3 ? 1500 : 5000, 60000, watch);
    EXPECT_GE(base_events, 2);
    EXPECT_GE(free_events, 1);
}

// The background centre reaches a world target even when its parent sits
// away from the origin (the lamp turn waits for it).
TEST_F(G05Scene, TheLampTurnCameraMoveEndsInWorldSpace) {
    engine::find("BG_")->transform().set_local_position({7, -3, 2});
    bg->CamMoveSet(true, -5, 6.5f, 10);
    int frames = 0;
    while (!bg->CamMoveEnd() && frames < 600) {
        bg->FrameUpdate();
        ++frames;
    }
    EXPECT_LT(frames, 600);
    EXPECT_TRUE(bg->CamMoveEnd());
}

// Over many seeds and amounts: every spin returns to ready within a bound,
// every paid spin without an award pays line win + extra win = its amount,
// and a won feature pays its bank out exactly over its free spins.
TEST_F(G05Scene, EverySpinEndsInReadyAndPaysItsAmount) {
    const int amounts[] = {0, 5, 25, 33, 150, 210, 320, 550, 1100, 1600, 2400, 5000};
    RoadTally tally;
    check_spin_roads(amounts, 3, [this](uint64_t seed) { open(seed); }, tally);
    EXPECT_GT(tally.features, 0);
    EXPECT_GT(tally.checked, 36);
}

// A spin answer with a jackpot ends with 60 frames in the jackpot state and
// then game message 3 in the ready state.
TEST_F(G05Scene, JackpotPausesSixtyFramesAfterTheResult) {
    pub_static::playstr.jackpot_game_sw = true;
    const std::vector<Leg> road = spin(25);
    ASSERT_GE(road.size(), 3u);
    EXPECT_EQ(road.back().state, GSEQ::REEL_JACKPOT_EVENT);
    EXPECT_EQ(road.back().frames, 60);
    EXPECT_FALSE(pub_static::playstr.jackpot_game_sw);
    EXPECT_EQ(pub_static::playstr.game_msg_kind, 3);
}

}  // namespace
