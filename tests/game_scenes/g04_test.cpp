// Game g04 in its scene in strict mode and test mode: the anticipation, the
// teaser, the parabola flight, the First3 show and the spin road over many
// seeds and amounts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/content.h"
#include "engine/engine.h"
#include "engine/testing.h"
#include "engine/trace.h"
#include "framework/pg_buttoncheck.h"
#include "framework/pub_symbol_spin.h"
#include "games/g04/g04_cbox.h"
#include "games/g04/g04_event1.h"
#include "games/g04/g04_main.h"
#include "games/g04/g04_yego.h"
#include "games/register_all.h"
#include "session/enums.h"
#include "session/pub_static.h"
#include "tests/game_scenes/game_scene.h"

namespace {

using games::R_0B;
using games::R_0W;
using games::REEL_COUNT;

using gametest::Leg;

class G04Scene : public gametest::GameScene<g04_main, g04_cbox> {
protected:
    G04Scene() : GameScene("G04_CubrilHaskov") {}
    void SetUp() override { open(1); }
    void TearDown() override {
        engine::Trace::close();
        GameScene::TearDown();
    }

    void open(uint64_t seed) {
        ASSERT_NO_FATAL_FAILURE(open_seeded(seed, event, yego));
    }

    // Presses spin for the amount and runs frames until play is back in the
    // ready state outside free spins; each_frame runs after every frame.
    template <class F>
    std::vector<Leg> spin(int amount, int limit, F each_frame) {
        return spin_road(amount, limit, each_frame, false);
    }
    std::vector<Leg> spin(int amount, int limit = 40000) {
        return spin(amount, limit, [] {});
    }

    g04_event1* event = nullptr;
    g04_yego* yego = nullptr;
};

int sounds(const std::string& clip) {
    int n = 0;
    for (const auto& r : engine::Trace::records("sound")) n += r["clip"] == clip;
    return n;
}

TEST_F(G04Scene, AnticipationFromTheSecondBonusReel) {
    struct Case {
        std::vector<int> bonus_reels;
        std::vector<int> added;
        std::vector<bool> marks;
    };
    const Case cases[] = {
        {{0, 1}, {0, 0, 120, 240, 360}, {true, true, false, false, false}},
        {{1, 3}, {0, 0, 0, 0, 120}, {false, true, false, true, false}},
        {{0, 4}, {0, 0, 0, 0, 0}, {true, false, false, false, false}},
        {{3, 4}, {0, 0, 0, 0, 0}, {false, false, false, false, false}},
        {{0, 2, 4}, {0, 0, 0, 120, 240}, {true, false, true, false, true}},
    };
    for (const Case& k : cases) {
        games::clear_spin_decisions(cbox->cbox);
        for (int i = 0; i < REEL_COUNT; ++i)
            for (int j = 0; j < 3; ++j) cbox->reeldim[i][j] = cbox->reelattr[i][j] = 1;
        for (int i : k.bonus_reels) cbox->reeldim[i][1] = R_0B;
        for (auto& r : main->reelstr) r.stopdly = 60;
        main->free_stopact_sw.fill(false);
        main->SpinStartCheck2FreeSymbol();
        for (int i = 0; i < REEL_COUNT; ++i) {
            EXPECT_EQ(main->reelstr[size_t(i)].stopdly - 60, k.added[size_t(i)]) << "reel " << i;
            EXPECT_EQ(main->free_stopact_sw[size_t(i)], k.marks[size_t(i)]) << "reel " << i;
        }
        // With the First3 event the landed window decides: it shows no bonus here.
        cbox->cbox.event1sw = true;
        cbox->cbox.event1kind = 3;
        for (auto& r : main->reelstr) r.stopdly = 60;
        main->SpinStartCheck2FreeSymbol();
        for (const auto& r : main->reelstr) EXPECT_EQ(r.stopdly, 60);
    }
    cbox->cbox.event1sw = false;
}

TEST_F(G04Scene, ParabolaLandsOnItsTargetAfterItsFrames) {
    // 0.7 at 0.07 a frame: ten frames, rising then falling, exactly home on the tenth.
    const engine::Vec3 home{1, 2, 0}, from{1.7f, 2, 0};
    event->SetMoveParabola(home, from, 0.3f, 0.07f, 0);
    float top = 0;
    engine::Vec3 at{};
    for (int f = 1; f <= 9; ++f) {
        at = event->MoveToDesParabola(at, 0);
        top = std::max(top, at.y - 2);
        EXPECT_GT((at - home).sqr_length(), g04_event1::kLanded) << "frame " << f;
    }
    EXPECT_GT(top, 0.3f);
    EXPECT_EQ(event->MoveToDesParabola(at, 0), home);
    // A flight of no length lands at once, without a division by zero.
    event->SetMoveParabola(home, home, 0.3f, 0.07f, 1);
    EXPECT_EQ(event->MoveToDesParabola(home, 1), home);
}

TEST_F(G04Scene, TeaserDimsForItsFramesWithItsSounds) {
    engine::Trace::capture();
    for (int k = 0; k < 200; ++k) {
        const size_t first = main->spin_records().size();
        const int yego_start = sounds("49yego_start_snd"), white = sounds("38white_snd");
        // Frames on which the preview stepped: it ran before or after them.
        int held = 0;
        bool was = false, train_shown = false;
        spin(0, 40000, [&] {
            const bool now = yego->YegoStr.act_sw;
            held += was || now;
            was = now;
            train_shown = train_shown || (yego->EV_TRAIN_OBJ && yego->EV_TRAIN_OBJ->active_self());
        });
        const auto& r = main->spin_records()[first];
        if (r["preview"].get<int>() != 1) continue;
        EXPECT_EQ(r["event_kind"].get<int>(), 0);
        EXPECT_EQ(held, 137) << "15 + 120 + 2 frames";
        EXPECT_EQ(sounds("49yego_start_snd") - yego_start, 2);
        EXPECT_EQ(sounds("38white_snd") - white, 1);
        EXPECT_FALSE(train_shown);
        return;
    }
    ADD_FAILURE() << "no teaser in 200 spins";
}

TEST_F(G04Scene, First3ShowLastsItsFramesAndNeverDimsReelZero) {
    PUB_Symbol_Spin& sym = *main->PB_DEF->PB_SYM_SPINF;
    for (int k = 0; k < 300; ++k) {
        const size_t first = main->spin_records().size();
        bool reel0_dimmed = false, others_dimmed = false;
        const auto road = spin(k % 2 ? 1500 : 2500, 40000, [&] {
            if (state() != GSEQ::REEL_WILD_EVENT) return;
            for (int j = 0; j < 5; ++j) {
                if (auto* s = sym.SymbolStr[0][size_t(j)].symbol_spt.get()) reel0_dimmed |= s->color.r < 1;
                for (int i = 1; i < REEL_COUNT; ++i)
                    if (auto* s = sym.SymbolStr[size_t(i)][size_t(j)].symbol_spt.get()) others_dimmed |= s->color.r < 1;
            }
        });
        const auto& r = main->spin_records()[first];
        if (r["event_kind"].get<int>() != 3) continue;
        int frames = 0;
        for (const Leg& l : road)
            if (l.state == GSEQ::REEL_WILD_EVENT) frames = l.frames;
        EXPECT_GE(frames, 60 + 420 + 60 + 1 + 60);
        EXPECT_LE(frames, 60 + 420 + 60 + 1 + 60 + 2);
        EXPECT_FALSE(reel0_dimmed);
        EXPECT_TRUE(others_dimmed);
        EXPECT_EQ(r["preview"].get<int>(), 0);
        // The final window is the scored one: reel 0's symbol on every named cell.
        const int f = r["landed"][0][0].get<int>();
        for (int i = 1; i < REEL_COUNT; ++i)
            for (int j = 0; j < 3; ++j)
                if (cbox->wild_str[i][j].stat) {
                    EXPECT_EQ(r["final"][size_t(i)][size_t(j)].get<int>(), f);
                }
        for (int i = 1; i < REEL_COUNT; ++i)
            for (int j = 0; j < 5; ++j)
                if (auto* s = sym.SymbolStr[size_t(i)][size_t(j)].symbol_spt.get()) {
                    EXPECT_EQ(s->color.r, 1.0f);
                }
        return;
    }
    ADD_FAILURE() << "no First3 event in 300 spins";
}

// Kind 1's train visits all five reels in order, a reel without wild cells
// too (the miss sound once per reel); kind 2 reveals each wild reel once.
TEST_F(G04Scene, TrainShowsVisitEveryReel) {
    bool seen1 = false, seen2 = false;
    for (int k = 0; k < 300 && !(seen1 && seen2); ++k) {
        const size_t first = main->spin_records().size();
        engine::Trace::capture();  // this spin's trace only
        int wild_reels = 0;
        spin(1500, 40000, [&] {
            if (state() != GSEQ::REEL_SPIN || wild_reels) return;
            for (int i = 0; i < REEL_COUNT; ++i) wild_reels += cbox->wild_str[i][0].reelkind == R_0W;
        });
        const int kind = main->spin_records()[first]["event_kind"].get<int>();
        if (kind == 1) {
            seen1 = true;
            EXPECT_EQ(sounds("42ev_draw_miss_snd"), 5);
            EXPECT_EQ(event->EventStr.ev_index, 5);
        } else if (kind == 2) {
            seen2 = true;
            EXPECT_EQ(sounds("45ev_big_wild_snd"), wild_reels);
        }
    }
    EXPECT_TRUE(seen1);
    EXPECT_TRUE(seen2);
}

// A base-game spin whose answer reported a jackpot pauses 60 frames in
// state 15 with the stop button off, then ends with "GAME OVER".
TEST_F(G04Scene, JackpotAnswerPausesThenEndsTheGame) {
    pub_static::playstr.jackpot_game_sw = true;
    pub_static::playstr.B_view_sw = true;
    bool stop_on = false;
    const auto road = spin(25, 40000, [&] {
        if (state() == GSEQ::REEL_JACKPOT_EVENT) stop_on |= main->PB_DEF->P_BUTTONF->Button_stop->interactable;
    });
    int frames = -1;
    for (const Leg& l : road)
        if (l.state == GSEQ::REEL_JACKPOT_EVENT) frames = l.frames;
    EXPECT_EQ(frames, 60);
    EXPECT_FALSE(stop_on);
    EXPECT_FALSE(pub_static::playstr.jackpot_game_sw);
    EXPECT_EQ(pub_static::playstr.game_msg_kind, 3);
    // Without a jackpot the result clears the shown server event.
    spin(0);
    EXPECT_FALSE(pub_static::playstr.B_view_sw);
}

// Over many seeds and amounts the money property holds, each event kind
// plays to its end and the preview leaves nothing running.
TEST_F(G04Scene, EverySpinEndsInReadyAndPaysItsAmount) {
    const int amounts[] = {0, 5, 25, 95, 150, 210, 320, 550, 700, 1100, 1600, 2400, 5000};
    std::vector<int> kinds(4, 0);
    road_spin = [&](std::span<const nlohmann::json> spin) {
        for (const nlohmann::json& r : spin) ++kinds[size_t(r["event_kind"].get<int>())];
        EXPECT_EQ(cbox->cbox.yegonum, 0);
        EXPECT_FALSE(yego->YegoStr.act_sw);
        // The kind-1 show's reel frame is back exactly where it stood.
        EXPECT_EQ(yego->REELFRAME->transform().local_position(), yego->YegoStr.frame_org_pos);
    };
    RoadTally tally;
    check_spin_roads(amounts, 4, [this](uint64_t seed) { open(seed); }, tally);
    EXPECT_GT(tally.features, 0);
    EXPECT_GT(kinds[1], 0);
    EXPECT_GT(kinds[2], 0);
    EXPECT_GT(kinds[3], 0);
}

}  // namespace
