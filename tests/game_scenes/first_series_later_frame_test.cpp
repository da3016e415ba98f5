// The later first-series form of the frame, played on game g01's scene with
// a main class of that form in place of g01's: turbo auto play after a loss
// and after a win, and the pauses after a result for a jackpot and for an
// announced community event, each ending in the ready state.
#include <gtest/gtest.h>

#include <vector>

#include "engine/content.h"
#include "framework/pg_buttoncheck.h"
#include "games/common/module_frame.h"
#include "games/g01/g01_cbox.h"
#include "session/enums.h"
#include "session/pub_static.h"
#include "tests/game_scenes/game_scene.h"

namespace {

using gametest::Leg;

// The frame in its later form on g01's scene, under g01's class name.
class LaterMain : public games::GameMain {
public:
    ENGINE_CLASS_NAMED(LaterMain, "g01_main");
    LaterMain() : GameMain(games::first_series_later_frame()) {}
};

class LaterFrame : public gametest::GameScene<games::GameMain, g01_cbox> {
protected:
    LaterFrame() : GameScene("G01_BravikSolune") {}
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(prepare(3));
        engine::register_class<LaterMain>();
        open_scene(100000000);
        ASSERT_NE(dynamic_cast<LaterMain*>(main), nullptr);
    }
    void TearDown() override {
        pub_static::reset_run();
        GameScene::TearDown();
    }

    std::vector<Leg> spin(int amount) { return spin_road(amount, 20000, [] {}, true); }

    // Frames until play is back in the ready state (-1 when it is not).
    int to_ready() { return run_until([] { return state() == GSEQ::REEL_READY; }, 20000); }
    // Frames the ready state waits before auto play starts the next spin.
    int auto_wait() { return run_until([] { return state() != GSEQ::REEL_READY; }, 1000); }
};

// Turbo auto play starts the next spin on the first ready frame after a
// loss and on the 40th after a win; without turbo it waits 20 frames.
TEST_F(LaterFrame, TurboAutoPlayStartsAtOnceAfterALossAndFortyFramesAfterAWin) {
    auto& ps = pub_static::playstr;
    ps.autosw = true;
    ps.turbo_spin_sw = true;
    cbox->use_test_jumsu = true;
    cbox->test_jumsu = 0;
    main->PB_DEF->P_BUTTONF->OnClick_Spin();
    ASSERT_GT(to_ready(), 0);
    cbox->test_jumsu = ps.gamebet * 5;  // the spin auto play starts next wins
    EXPECT_EQ(auto_wait(), 1) << "after a loss";
    EXPECT_EQ(main->auto_start_dly, 0);
    ASSERT_GT(to_ready(), 0);
    EXPECT_GT(ps.winjum, 0);
    cbox->test_jumsu = 0;
    EXPECT_EQ(auto_wait(), 40) << "after a win";
    EXPECT_EQ(main->auto_start_dly, 40);
    ps.turbo_spin_sw = false;
    ASSERT_GT(to_ready(), 0);
    EXPECT_EQ(auto_wait(), 20) << "without turbo";
    ps.autosw = false;
}

struct PauseCase {
    const char* what;
    int play_mode;
    bool jackpot, community;
    int state;
};

TEST_F(LaterFrame, AResultPausesSixtyFramesForAJackpotOrAnAnnouncedCommunityEventThenEndsTheGame) {
    const PauseCase cases[] = {
        {"jackpot", 0, true, false, GSEQ::REEL_JACKPOT_EVENT},
        {"jackpot with a community event announced", 0, true, true, GSEQ::REEL_JACKPOT_EVENT},
        {"community event in play mode 2", 2, false, true, GSEQ::REEL_PREVIEW_COMMUNITY_EVENT},
        {"community event and jackpot in play mode 2", 2, true, true, GSEQ::REEL_PREVIEW_COMMUNITY_EVENT},
    };
    for (const PauseCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto& ps = pub_static::playstr;
        pub_static::loginstr.SeverPlayMode = c.play_mode;
        ps.jackpot_game_sw = c.jackpot;
        ps.pre_community_game_sw = c.community;
        int paused = 0;
        const std::vector<Leg> road = spin_road(
            0, 20000,
            [&] {
                if (state() != c.state) return;
                ++paused;
                EXPECT_FALSE(main->PB_DEF->P_BUTTONF->Button_stop->interactable);
            },
            true);
        EXPECT_EQ(paused, 60);
        EXPECT_FALSE(ps.jackpot_game_sw);
        EXPECT_FALSE(ps.pre_community_game_sw);
        EXPECT_EQ(ps.game_msg_kind, 3);
        EXPECT_EQ(road.back().state, GSEQ::REEL_READY);
        pub_static::loginstr.SeverPlayMode = 0;
    }
}

// Play mode 0 leaves an announced community event alone: no pause.
TEST_F(LaterFrame, AnAnnouncedCommunityEventOutsidePlayModeTwoDoesNotPause) {
    pub_static::playstr.pre_community_game_sw = true;
    const std::vector<Leg> road = spin(0);
    for (const Leg& l : road) EXPECT_NE(l.state, GSEQ::REEL_PREVIEW_COMMUNITY_EVENT);
    EXPECT_TRUE(pub_static::playstr.pre_community_game_sw);
}

}  // namespace
