// Game t11 in its scene, test mode and strict mode: the reel fill's hold and
// release and the filled reels' faces, the routing of each spin through the
// event state, and the free spins' growth show and background.
#include <gtest/gtest.h>

#include <vector>

#include "framework/pub_symbol_spin.h"
#include "games/register_all.h"
#include "games/t11/t11_cbox.h"
#include "games/t11/t11_main.h"
#include "games/t11/t11_shows.h"
#include "session/enums.h"
#include "session/pub_static.h"
#include "tests/game_scenes/game_scene.h"

namespace {

using games::R_0B;

// t11's builder with an event forced on base-game spins that are no award.
class ForcedCbox : public t11_cbox {
public:
    static inline int kind = 0;

protected:
    void CboxEventSet() override {
        t11_cbox::CboxEventSet();
        if (kind == 0 || cbox.freespin || pub_static::playstr.freespinsw) return;
        cbox.event1sw = true;
        cbox.event1kind = kind;
    }
};

class T11Game : public gametest::GameScene<t11_main, games::GameBuilder> {
protected:
    T11Game() : GameScene("T11_ZimmetOrkavi") {}
    void SetUp() override { open(1); }
    void open(uint64_t seed) {
        ForcedCbox::kind = 0;
        ASSERT_NO_FATAL_FAILURE(prepare(seed));
        pub_static::GAME_BUNDLE_MODE = false;
        engine::register_component<ForcedCbox>("t11_cbox");
        ASSERT_NO_FATAL_FAILURE(open_scene(100000000));
    }
    void TearDown() override {
        slot::register_all_classes();
        GameScene::TearDown();
    }
    // The kind reel i shows on window row j.
    int shown(int i, int j) const {
        PUB_Symbol_Spin& sym = *main->PB_DEF->PB_SYM_SPINF;
        const int slots = main->G_DEF->view_symbolsu[size_t(i)];
        for (int k = 0; k < slots; ++k)
            if (sym.GetSymbolDimLoc(i, k, slots) == j) return sym.GetSymbolKind(i, k);
        return -1;
    }
    // Presses spin and runs until the reels turn (the outcome is built).
    void start_spin(int amount) {
        press_spin(amount);
        for (int f = 0; f < 100 && state() != GSEQ::REEL_SPIN; ++f) rt.run_frame();
        ASSERT_EQ(state(), GSEQ::REEL_SPIN);
    }
    // Reels 0-3 hold fewer than two bonus reels: no reel waits longer.
    bool no_anticipation() const {
        int reels = 0;
        for (int i = 0; i < 4; ++i) {
            bool bonus = false;
            for (int j = 0; j < 4; ++j) bonus = bonus || cbox->reeldim[i][j] == R_0B;
            reels += bonus;
        }
        return reels < 2;
    }
};

TEST_F(T11Game, ReelFillHoldsTheReelsThenReleasesThemOneByOne) {
    int checked = 0;
    for (uint64_t seed = 1; seed <= 6 && checked < 3; ++seed) {
        SCOPED_TRACE(seed);
        if (seed > 1) {
            ASSERT_NO_FATAL_FAILURE(open(seed));
        }
        ForcedCbox::kind = T11EVENT::REEL_FILL;
        ASSERT_NO_FATAL_FAILURE(start_spin(200));
        const CBOX_STR& c = cbox->cbox;
        if (!c.event1sw || !no_anticipation()) continue;
        ++checked;
        int frame = 1, release = -1;
        std::vector<int> stops(5, -1);
        while (state() != GSEQ::REEL_STOP && frame < 3000) {
            rt.run_frame();
            ++frame;
            if (release < 0 && c.yegonum == 0) release = frame;
            for (int i = 0; i < 5; ++i)
                if (stops[size_t(i)] < 0 && main->reelstr[size_t(i)].stat == 4) stops[size_t(i)] = frame;
            EXPECT_NE(state(), GSEQ::REEL_WILD_EVENT) << "a reel fill never enters the event state";
        }
        ASSERT_EQ(state(), GSEQ::REEL_STOP);
        EXPECT_GE(release, 1081);
        EXPECT_LE(release, 1084);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(stops[size_t(i)] - release, stops[0] - release + 19 * i) << "reel " << i;
        EXPECT_GE(stops[0] - release, 59);
        EXPECT_LE(stops[0] - release, 61);
        for (int i = 0; i < 5; ++i) {
            const bool filled = cbox->wild_str[i][0].stat;
            for (int j = 0; j < 4; ++j)
                EXPECT_EQ(shown(i, j), filled ? cbox->wild_str[i][0].reelkind : cbox->reelattr[i][j])
                    << "reel " << i << " row " << j;
        }
    }
    EXPECT_GT(checked, 0);
}

TEST_F(T11Game, OnlyTheWildBlockAndEveryFreeSpinEnterTheEventState) {
    // A wild block always blasts after the stop, 542 frames.
    ForcedCbox::kind = T11EVENT::WILD_BLOCK;
    int event_frames = 0, blocks = 0;
    for (int n = 0; n < 4; ++n) {
        ASSERT_NO_FATAL_FAILURE(start_spin(300));
        const bool block = cbox->cbox.event1sw;
        event_frames = 0;
        for (int f = 0; f < 60000 && !ready(); ++f) {
            rt.run_frame();
            event_frames += state() == GSEQ::REEL_WILD_EVENT;
        }
        ASSERT_TRUE(ready()) << "state " << state();
        // (An award spin carries no block.)
        if (block) {
            ++blocks;
            EXPECT_GE(event_frames, 541);
            EXPECT_LE(event_frames, 543);
        }
    }
    EXPECT_GT(blocks, 0);

    // Free spins: each goes through the event state, on its first frame out
    // again when no wild stands in the window; the background is grey again
    // after them.
    ForcedCbox::kind = 0;
    int free_spins = 0, quick = 0;
    bool free_wild = false;
    int in_event = 0;
    road_frame = [&] {
        if (!pub_static::playstr.freespinsw) return;
        if (state() == GSEQ::REEL_WILD_EVENT) {
            if (in_event++ == 0) {
                ++free_spins;
                free_wild = false;
                for (const auto& reel : cbox->wild_str)
                    for (int j = 0; j < 4; ++j) free_wild = free_wild || reel[j].stat;
            }
        } else if (in_event > 0) {
            if (!free_wild) {
                ++quick;
                EXPECT_EQ(in_event, 1) << "no wild: the event state ends on its first frame";
            }
            in_event = 0;
        }
    };
    RoadTally tally;
    const int amounts[] = {1600, 2400, 5000};
    check_spin_roads(amounts, 3, [this](uint64_t seed) { open(seed); }, tally);
    EXPECT_GT(tally.features, 0);
    EXPECT_GT(free_spins, 0);
    const auto* bg = dynamic_cast<t11_bgact*>(main->G_DEF->BGACTF.get());
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->bg_spt->color, t11_bgact::kNormal);
}

}  // namespace
