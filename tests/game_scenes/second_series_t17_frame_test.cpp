// The later second-series frame (t17 on) on game t02's scene, with a
// scripted builder and a stand-in main class on the preset: the anticipation
// in which reel 4 follows reel 3, the landing marks on reels 1-3, the glow
// that goes out as reel 4 lands, the alpha held until the stop clip, and the
// state paths through the event state or the mystery reveal; and, on the
// group's own scenes, the sleep time-out each game's start leaves.
#include <string>
#include <vector>

#include "engine/content.h"
#include "engine/engine.h"
#include "engine/testing.h"
#include "games/common/module_frame.h"
#include "games/register_all.h"
#include "session/game_catalogue.h"
#include "session/pub_static.h"
#include "tests/game_scenes/t02_scene.h"

namespace gametest {
namespace {

class T17GroupMain : public games::GameMain {
public:
    T17GroupMain() : GameMain(games::second_series_t17_frame()) {}
};

class T17GroupFrame : public T02SceneOf<games::GameMain> {
protected:
    void SetUp() override {
        T02SceneOf::SetUp();
        if (HasFatalFailure()) return;
        engine::register_component<T17GroupMain>("t02_main");
        open(true);
    }
};

TEST_F(T17GroupFrame, AnticipationAndLandingMarksFollowTheBonusReels) {
    // Reels a..3 wait 120 x k more, reel 4 stops 18 frames after reel 3 (so
    // it waits as long as reel 3); reel 2 is marked after one marked reel,
    // reel 3 after two, reel 4 never.
    expect_anticipation({
        {{0, 1}, {0, 0, 120, 240, 240}, {true, true, false, false, false}},
        {{1, 2}, {0, 0, 0, 120, 120}, {false, true, true, false, false}},
        {{2, 3}, {0, 0, 0, 0, 0}, {false, false, false, false, false}},
        {{1, 2, 3}, {0, 0, 0, 120, 120}, {false, true, true, true, false}},
        {{1, 3}, {0, 0, 0, 0, 0}, {false, true, false, false, false}},
        {{0, 1, 2, 3, 4}, {0, 0, 120, 240, 240}, {true, true, true, true, false}},
    });
}

TEST_F(T17GroupFrame, TheGlowMovesUpToReelThreeAndGoesOutAsReelFourLands) {
    ScriptedCbox::plans.push_back(Plan().at(bonus_on({1, 2, 3})));
    spin();
    engine::Ref<engine::GameObject> glow = engine::find("FREE_PTC_EFX/free_efx_spt");
    ASSERT_TRUE(glow);
    ASSERT_GT(run_until([&] { return main->reelstr[3].stat >= 5; }, 600), 0);
    EXPECT_TRUE(glow->active_self()) << "over reel 3 after two bonus landings";
    ASSERT_GT(run_until([&] { return main->reelstr[4].stat >= 5; }, 600), 0);
    EXPECT_FALSE(glow->active_self());
    EXPECT_FALSE(engine::find("SOUND_/PUB_SOUND/28bonus_spin1_snd")->get<engine::AudioSource>()->is_playing());
}

TEST_F(T17GroupFrame, AStoppingReelKeepsItsDimmedAlphaUntilItsStopClip) {
    ScriptedCbox::plans.push_back(Plan().at(bonus_on({})));
    spin();
    ASSERT_GT(run_until([&] { return main->reelstr[0].stat == 4; }, 200), 0);
    for (int f = 0; f < 3 && main->reelstr[0].stat == 4; ++f) {
        EXPECT_FLOAT_EQ(main->reelstr[0].al, 0.5f);
        rt.run_frame();
    }
    ASSERT_GT(run_until([&] { return main->reelstr[0].stat == 6; }, 200), 0);
    EXPECT_FLOAT_EQ(main->reelstr[0].al, 1.0f);
}

TEST_F(T17GroupFrame, StatePathsThroughTheEventOrTheReveal) {
    struct Case {
        const char* what;
        Plan plan;
        std::vector<int> path;
    };
    const std::vector<Case> cases{
        {"plain", Plan().win(50), {16, 1, 3, 4, 8, 0}},
        {"mystery symbols", Plan().win(50).reveal(), {16, 1, 3, 17, 4, 8, 0}},
        {"an event", Plan().event(1), {16, 1, 3, 14, 4, 8, 0}},
        {"an event over mystery symbols", Plan().event(1).reveal(), {16, 1, 3, 14, 4, 8, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<int> path = state_path_of(c.plan);
        EXPECT_EQ(path, c.path);
        EXPECT_EQ(last_record()["line_win"], c.plan.line_win);
    }
}

// The later group's games switch the screen's sleep time-out off as their
// scene starts, but for the two that leave it as it was.
TEST(LaterGroupStart, OnlyTheGamesThatNeverSleepSwitchTheSleepTimeOutOff) {
    struct Row {
        const char* module;
        bool never_sleeps;
    };
    const Row rows[] = {{"t17", true}, {"t18", false}, {"t19", true}, {"t20", true},
                        {"t21", true}, {"t22", true},  {"t23", false}, {"t24", true}};
    constexpr int kAsItWas = 30;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.module);
        const session::GameEntry* game = session::game_of_module(row.module);
        ASSERT_NE(game, nullptr);
        pub_static::reset_run();
        pub_static::GAME_TEST_MODE = true;
        slot::register_all_classes();
        std::string err;
        ASSERT_TRUE(engine::register_scene_file(
            std::string(SLOT_SOURCE_DIR) + "/assets/scenes/" + game->scene + ".json", &err))
            << err;
        engine::Runtime rt;
        engine::testing::StrictScope strict;
        rt.app().set_sleep_timeout(kAsItWas);
        ASSERT_TRUE(rt.scenes().open_now(game->scene));
        rt.run_frame();
        EXPECT_EQ(rt.app().sleep_timeout(), row.never_sleeps ? engine::Application::kNeverSleep : kAsItWas);
    }
    pub_static::GAME_TEST_MODE = false;
}

}  // namespace
}  // namespace gametest
