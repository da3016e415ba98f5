// Game g11 in its scene in strict mode: the pushed reels and the window's
// line win, the preview's icon, pushes passing the other reels, and the spin
// road over many seeds and amounts (back to ready within a bound, every
// amount paid, every feature paying its bank).
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/random.h"
#include "engine/testing.h"
#include "framework/pub_symbol_spin.h"
#include "games/common/line_scorer.h"
#include "games/g11/g11_cbox.h"
#include "games/g11/g11_def.h"
#include "games/g11/g11_event1.h"
#include "games/g11/g11_main.h"
#include "games/g11/g11_yego.h"
#include "session/enums.h"
#include "session/pub_static.h"
#include "tests/game_scenes/game_scene.h"

namespace {

using games::R_0B;
using games::R_0W;
constexpr int kRows = 4;

using gametest::Leg;

class G11Scene : public gametest::GameScene<g11_main, g11_cbox> {
protected:
    G11Scene() : GameScene("G11_PelmirAnthove") {}
    void SetUp() override { open(1); }

    void open(uint64_t seed) {
        ASSERT_NO_FATAL_FAILURE(open_seeded(seed, event, yego));
    }

    std::vector<Leg> spin(int amount, int limit = 60000, const std::function<void()>& each_frame = {}) {
        return spin_road(amount, limit, [&] { if (each_frame) each_frame(); }, false);
    }

    // The reels' window as shown now.
    std::array<std::array<int, kRows>, 5> shown() const {
        std::array<std::array<int, kRows>, 5> w{};
        const PUB_Symbol_Spin& sym = *main->PB_DEF->PB_SYM_SPINF;
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < 6; ++j) {
                const int r = sym.GetSymbolDimLoc(i, j, 6);
                if (r >= 0 && r < kRows) w[size_t(i)][size_t(r)] = sym.GetSymbolKind(i, j);
            }
        return w;
    }
    // Every slot of reel i stands on a row.
    bool on_grid(int i) const {
        const PUB_Symbol_Spin& sym = *main->PB_DEF->PB_SYM_SPINF;
        for (int j = 0; j < 6; ++j)
            if (sym.GetSymbolDimLoc(i, j, 6) == -100) return false;
        return true;
    }

    g11_event1* event = nullptr;
    g11_yego* yego = nullptr;
};

// A pushed reel moves by exactly its steps and shows its whole stack; the
// window after the event re-scores to the line win; the event state comes
// only with an event.
TEST_F(G11Scene, PushedReelsMoveTheirStepsAndTheWindowScoresTheLineWin) {
    const games::LineScorer scorer(*games::module_tables("g11"));
    int pushed = 0, meteors = 0;
    bool in_event = false;
    std::array<int, 5> steps{};
    const auto watch = [&] {
        const bool now = state() == GSEQ::REEL_WILD_EVENT;
        if (now && !in_event)
            for (int i = 0; i < 5; ++i) {
                const WILD_STR& c = cbox->wild_str[i][0];
                steps[size_t(i)] = cbox->cbox.event1kind != 4 && c.stat ? c.reelkind : -1;
            }
        in_event = now;
    };
    for (int k = 0; k < 80 && (pushed < 6 || meteors < 2); ++k) {
        const size_t first = main->spin_records().size();
        const std::vector<Leg> road = spin(k % 3 == 0 ? 0 : (k % 3 == 1 ? 300 : 2400), 60000, watch);
        const auto& r = main->spin_records()[first];
        const int kind = r["event_kind"].get<int>();
        for (size_t n = first; n < main->spin_records().size(); ++n) {
            const auto& each = main->spin_records()[n];
            int window[games::REEL_COUNT][games::MAX_ROWS] = {};
            for (int i = 0; i < 5; ++i)
                for (int row = 0; row < kRows; ++row) window[i][row] = each["final"][i][row].get<int>();
            EXPECT_EQ(pub_static::ConvertJumsu(scorer.score_window(window).raw), each["line_win"].get<int>());
        }
        // A spin that won free spins went on through the feature.
        if (r["free_awarded"].get<int>() != 0) continue;
        bool visited = false;
        for (const Leg& l : road) visited = visited || l.state == GSEQ::REEL_WILD_EVENT;
        EXPECT_EQ(visited, kind != 0);
        if (kind == 0) continue;
        if (kind == 4) {
            ++meteors;
            continue;
        }
        for (int i = 0; i < 5; ++i) {
            if (steps[size_t(i)] < 0) continue;
            SCOPED_TRACE(i);
            ++pushed;
            int not_wild = 0;
            for (int row = 0; row < kRows; ++row) not_wild += r["landed"][i][row].get<int>() != R_0W;
            EXPECT_EQ(steps[size_t(i)], not_wild);
            EXPECT_EQ(main->reelstr[size_t(i)].stopcnt, steps[size_t(i)]) << "moved by exactly its steps";
            EXPECT_TRUE(on_grid(i));
            for (int row = 0; row < kRows; ++row) EXPECT_EQ(r["final"][i][row].get<int>(), R_0W);
        }
    }
    EXPECT_GE(pushed, 6);
    EXPECT_GE(meteors, 1);
}

// The preview ends every spin as the last reel lands: the drawn kind's icon
// (also when no reel qualified for its push), or the miss with the meteor
// left shown.
TEST_F(G11Scene, PreviewIconMatchesTheKindOrTheMiss) {
    auto* fail = engine::find("YEGO_ICON_OBJ/yego_efx_fail_ptc")->get<engine::ParticleSystem>().get();
    auto* icon = yego->yego_icon_spt.get();
    auto* meteor = yego->yego_meteor_obj.get();
    ASSERT_TRUE(fail && icon && meteor);
    std::set<int> kinds;
    for (int k = 0; k < 40 && kinds.size() < 5; ++k) {
        const int fails = fail->play_count();
        const size_t first = main->spin_records().size();
        bool ended_while_spinning = false;
        spin(k % 2 ? 2000 : 150, 60000, [&] {
            if (state() == GSEQ::REEL_SPIN && yego->YegoStr.seq == g11_yego::YEGO_SEQ::END) ended_while_spinning = true;
        });
        // A spin that won free spins played several previews.
        if (main->spin_records().size() != first + 1) continue;
        const auto& r = main->spin_records().back();
        const int kind = cbox->cbox.event1kind;
        SCOPED_TRACE(testing::Message() << "spin " << k << " kind " << kind);
        kinds.insert(kind);
        EXPECT_EQ(r["preview"].get<int>(), kind);
        EXPECT_TRUE(ended_while_spinning) << "as the last reel lands";
        EXPECT_FALSE(yego->YegoStr.act_sw);
        if (kind == 0) {
            EXPECT_EQ(fail->play_count(), fails + 1);
            EXPECT_FALSE(icon->object().active_self());
            EXPECT_TRUE(meteor->active_self());
        } else {
            EXPECT_TRUE(icon->object().active_self());
            ASSERT_TRUE(icon->sprite);
            EXPECT_EQ(icon->sprite->name, "center_eye0" + std::to_string(kind) + "(Clone)");
            EXPECT_FALSE(meteor->active_self());
        }
    }
    EXPECT_GE(kinds.size(), 4u);
}

// A push of reel 4 alone: 60 frames of rumble, reels 0-3 passed one a
// frame, the meteor's flight and strike, then the push starting at 195
// thousandths a frame, two faces on, the pause and the way back.
TEST_F(G11Scene, APushOfReelFourAlonePassesTheOthersAndEnds) {
    cbox->cbox.event1kind = 1;
    WILD_STR& c = cbox->wild_str[4][0];
    c.stat = true;
    c.group = 0;
    c.reelkind = 2;
    event->SetEvent();
    auto& e = event->EventStr;
    for (int n = 0; n < 60; ++n) EXPECT_FALSE(event->EventAction());
    EXPECT_EQ(e.seq, g11_event1::EV_SEQ::START);
    for (int n = 0; n < 4; ++n) event->EventAction();
    EXPECT_EQ(e.index, 4) << "reels 0-3 passed in four frames";
    event->EventAction();
    EXPECT_TRUE(event->ev_meteor_obj[4]->active_self());
    int frames = 0;
    while (e.seq == g11_event1::EV_SEQ::START && frames++ < 2000) event->EventAction();
    ASSERT_EQ(e.seq, g11_event1::EV_SEQ::ACT);
    EXPECT_EQ(e.speed, g11_event1::kPushSpeed);
    event->EventAction();
    EXPECT_EQ(e.speed, 195);
    frames = 0;
    bool ended = false;
    while (!ended && frames++ < 3000) ended = event->EventAction();
    EXPECT_TRUE(ended);
    EXPECT_EQ(main->reelstr[4].stopcnt, 2);
    EXPECT_TRUE(on_grid(4));
    EXPECT_EQ(event->REELFRAME->transform().local_position(), e.mreel_org_pos) << "the reel frame is home";
}

// A push fast enough to pass two faces in one frame still ends.
TEST_F(G11Scene, APushPassingTwoFacesInOneFrameEnds) {
    WILD_STR& c = cbox->wild_str[2][0];
    c.stat = true;
    c.group = 0;
    c.reelkind = 1;
    event->EventStr.speed = 2600;
    bool done = false;
    for (int n = 0; n < 4 && !done; ++n) done = event->MoveUpDownSymbol(2, 0);
    EXPECT_TRUE(done);
    EXPECT_GE(main->reelstr[2].stopcnt, 1);
}

// Over many seeds and amounts: every spin returns to ready within a bound,
// every paid spin without an award pays line win + extra win = its amount,
// and a won feature pays its bank out exactly over its free spins.
TEST_F(G11Scene, EverySpinEndsInReadyAndPaysItsAmount) {
    const int amounts[] = {0, 5, 40, 150, 320, 550, 1100, 1195, 1200, 1600, 2400, 5000};
    RoadTally tally;
    check_spin_roads(amounts, 3, [this](uint64_t seed) { open(seed); }, tally);
    EXPECT_GT(tally.features, 0);
    EXPECT_GT(tally.checked, 36);
}

}  // namespace
