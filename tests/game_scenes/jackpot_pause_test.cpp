// The jackpot pause of the second series' games that darken and wait four
// seconds: test key P flags a jackpot, and after a spin's result the pause
// darkens the background on its frame 120, puts the light out on 180 where
// the game has one, and on 240 play is ready again with that light back on,
// the veil clearing and "GAME OVER".
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "games/common/module_frame.h"
#include "session/game_catalogue.h"
#include "session/pub_static.h"
#include "tests/game_scenes/game_scene.h"

namespace session {
void PrintTo(const GameEntry* g, std::ostream* os);
}  // namespace session

namespace gametest {
namespace {

std::vector<const session::GameEntry*> games_with_the_long_pause() {
    std::vector<const session::GameEntry*> out;
    for (const char* m : {"t02", "t03", "t04", "t05", "t06", "t13", "t14", "t15", "t16"})
        for (const session::GameEntry& g : session::kGames)
            if (std::string(g.module) == m) out.push_back(&g);
    return out;
}

class JackpotPause : public GameScene<games::GameMain, games::GameBuilder>,
                     public ::testing::WithParamInterface<const session::GameEntry*> {
protected:
    JackpotPause() : GameScene(GetParam()->scene) {}
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(prepare(1));
        pub_static::GAME_BUNDLE_MODE = false;
        pub_static::playstr.sound_sw = true;
        ASSERT_NO_FATAL_FAILURE(open_scene(1000000));
    }
};

TEST_P(JackpotPause, DarkensPutsTheLightOutAndPlayGoesOnAfterFourSeconds) {
    auto& ps = pub_static::playstr;
    // Only t02 and t04 have a light; t04's is out until a community event
    // has ended, so it is switched on as one would.
    engine::GameObject* light = engine::try_find("bg_Directional_light");
    const bool has_light = GetParam()->module == std::string("t02") || GetParam()->module == std::string("t04");
    ASSERT_EQ(light != nullptr, has_light);
    if (light) light->set_active(true);

    rt.input().add({rt.clock().frame() + 1, engine::InputAction::Kind::KeyUp, "P", 1, ""});
    rt.run_frame();
    ASSERT_TRUE(ps.jackpot_game_sw);
    press_spin(0);
    ASSERT_GT(run_until([] { return state() == GSEQ::REEL_JACKPOT_EVENT; }, 5000), 0);
    games::GameBgact& bg = *main->G_DEF->BGACTF;
    engine::SpriteRenderer& veil = *bg.fadewhite_spt;
    for (int f = 1; f < 240; ++f) {
        SCOPED_TRACE(f);
        rt.run_frame();
        ASSERT_EQ(state(), GSEQ::REEL_JACKPOT_EVENT);
        EXPECT_FALSE(main->PB_DEF->P_BUTTONF->Button_stop->interactable);
        if (f < 120) {
            EXPECT_FALSE(veil.object().active_self() && veil.color.a > 0) << "not dark yet";
        } else if (f == 120) {
            EXPECT_TRUE(bg.BgStr.fade_sw && bg.BgStr.fade_type == 1) << "darkening";
        } else {
            EXPECT_TRUE(veil.object().active_self());
            EXPECT_GT(veil.color.a, 0.0f);
        }
        if (light) {
            EXPECT_EQ(light->active_self(), f < 180);
        }
    }
    rt.run_frame();
    EXPECT_EQ(state(), GSEQ::REEL_READY);
    EXPECT_FALSE(ps.jackpot_game_sw);
    EXPECT_EQ(ps.game_msg_kind, 3);
    if (light) {
        EXPECT_TRUE(light->active_self()) << "the light is back on";
    }
    EXPECT_TRUE(bg.BgStr.fade_sw && bg.BgStr.fade_type == 0) << "the veil clears";
    EXPECT_TRUE(main->PB_DEF->P_BUTTONF->Button_spin->interactable);

    // A light that is out already (t04's, until a community event has
    // ended) stays out.
    if (!light) return;
    light->set_active(false);
    rt.input().add({rt.clock().frame() + 1, engine::InputAction::Kind::KeyUp, "P", 1, ""});
    rt.run_frame();
    press_spin(0);
    ASSERT_GT(run_until([] { return state() == GSEQ::REEL_JACKPOT_EVENT; }, 5000), 0);
    EXPECT_EQ(run_until([] { return state() == GSEQ::REEL_READY; }, 300), 240);
    EXPECT_FALSE(light->active_self());
}

INSTANTIATE_TEST_SUITE_P(SecondSeries, JackpotPause, ::testing::ValuesIn(games_with_the_long_pause()),
                         [](const ::testing::TestParamInfo<const session::GameEntry*>& info) {
                             return std::string(info.param->module);
                         });

}  // namespace
}  // namespace gametest
