// The jackpot and community money of a spin answer online, against the
// loopback servers: the answer sets the prize without them, and the game
// pays them in as the spin ends (after its jackpot pause, or with the result
// where the game has none), once, so that the prize meter then shows the
// server's books, also after a free-spin feature and when the game is left.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "framework/p_gameloop.h"
#include "games/common/module_frame.h"
#include "games/register_all.h"
#include "session/game_catalogue.h"
#include "tests/game_scenes/t02_scene.h"
#include "tests/shell/road_fixture.h"

namespace gametest {
namespace {

class AnswerMoney : public shelltest::Road {
protected:
    // Registers the game's scene and makes the lobby's loader open it.
    void use_game(const session::GameEntry& g) {
        std::string err;
        ASSERT_TRUE(engine::register_scene_file(
            std::string(SLOT_SOURCE_DIR) + "/assets/scenes/" + g.scene + ".json", &err))
            << err;
        const std::string scene = g.scene;
        engine::SceneRegistry::instance().add_builder(
            "To_game", [scene](engine::Scene& s) { s.create("SCENE_MAIN").add<shelltest::LoaderStandIn>(scene); });
    }
    void enter(const session::GameEntry& g) {
        reach_lobby_idle();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(game_button(g.row)->press());
        ASSERT_GT(run_until([] { return net_state() == NETSEQ::NET_GAME_PLAY; }, 300), 0) << "scene " << scene();
    }
    static games::GameMain* game() {
        auto* o = engine::try_find("SCRIPT_");
        return o ? o->try_get<games::GameMain>() : nullptr;
    }
    static int32_t net_state() { return game() ? game()->PB_DEF->GLOOP->netstr.seq : -1; }
    static int state() { return pub_static::playstr.reelact; }
    int64_t books() { return servers.game().accounts().find(servers.game().player_id())->win_cash; }

    // Plays the queued spin from the ready state back to it (a feature
    // included); `each_frame` runs after every frame.
    template <class F>
    void play_spin(F&& each_frame) {
        ASSERT_TRUE(engine::find("Canvas/UI_DOWN/BUTTON/Button_spin")->get<engine::Button>()->press());
        ASSERT_GT(run_until([] { return state() != GSEQ::REEL_READY; }, 10), 0);
        ASSERT_GT(run_until(
                      [&] {
                          each_frame();
                          return state() == GSEQ::REEL_READY && !pub_static::playstr.freespinsw;
                      },
                      20000),
                  0)
            << "state " << state();
    }
    void play_spin() {
        play_spin([] {});
    }
    void leave_to_lobby() {
        const uint64_t last = pub_static::playstr.prize;
        ASSERT_TRUE(engine::find("Canvas/UI_DOWN/BUTTON/Button_home")->get<engine::Button>()->press());
        ASSERT_GT(until_scene("lobby", 600), 0);
        ASSERT_GT(run_until([] { return lobby_state() == NETSEQ::NET_GAME_PLAY; }, 300), 0);
        EXPECT_EQ(int64_t(pub_static::playstr.prize), books()) << "the lobby shows the books";
        EXPECT_EQ(int64_t(last), books()) << "the game's last prize was the books";
    }
};

class AnswerMoneyByGame : public AnswerMoney, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        AnswerMoney::SetUp();
        if (HasFatalFailure()) return;
        for (const session::GameEntry& g : session::kGames)
            if (std::string(g.module) == GetParam()) game_ = &g;
        ASSERT_NE(game_, nullptr);
        ASSERT_NO_FATAL_FAILURE(use_game(*game_));
    }
    const session::GameEntry* game_ = nullptr;
};

// A jackpot spin, a spin with community money, a plain spin: after each the
// prize is the books, the money counted once.
TEST_P(AnswerMoneyByGame, ThePrizeEndsEverySpinAtTheBooks) {
    ASSERT_NO_FATAL_FAILURE(enter(*game_));
    struct Case {
        const char* what;
        loopback::SpinPlan plan;
    };
    for (const Case& c : {Case{"jackpot", {.win = 25, .ps_type = 1, .ps_win = 2000}},
                          Case{"community money", {.win = 0, .cu_type = 12, .cu_win = 300}},
                          Case{"both", {.win = 40, .ps_type = 2, .ps_win = 700, .cu_type = 21, .cu_win = 150}},
                          Case{"plain", {.win = 40}}}) {
        SCOPED_TRACE(c.what);
        servers.game().queue_spin(c.plan);
        ASSERT_NO_FATAL_FAILURE(play_spin());
        EXPECT_EQ(int64_t(pub_static::playstr.prize), books());
    }
    leave_to_lobby();
}

// First series without a jackpot pause and with one of 60 frames, second
// series without one, with the 240-frame pause (t02, t07) and with the
// 60-frame one of the later group.
INSTANTIATE_TEST_SUITE_P(Games, AnswerMoneyByGame, ::testing::Values("g01", "g07", "t01", "t02", "t07", "t11", "t20"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// A jackpot on the spin that wins a free-spin feature is paid after the
// feature's total, when the pause ends; until then the prize lacks it.
TEST_F(AnswerMoney, AJackpotWithAFreeSpinAwardIsPaidAfterTheFeature) {
    const session::GameEntry& t02 = *session::game_at(1);
    ASSERT_NO_FATAL_FAILURE(use_game(t02));
    engine::register_component<ScriptedCbox>("t02_cbox");
    ScriptedCbox::plans.clear();
    ScriptedCbox::plans.push_back(Plan().at(bonus_on({0, 1, 2})).award(3));
    ASSERT_NO_FATAL_FAILURE(enter(t02));

    servers.game().queue_spin({.win = 0, .ps_type = 1, .ps_win = 2000});
    bool short_in_free_spins = true, free_spins = false, paused = false;
    ASSERT_NO_FATAL_FAILURE(play_spin([&] {
        const PLAY_STR& ps = pub_static::playstr;
        if (ps.freespinsw) {
            free_spins = true;
            short_in_free_spins = short_in_free_spins && int64_t(ps.prize) == books() - 2000;
        }
        paused = paused || state() == GSEQ::REEL_JACKPOT_EVENT;
    }));
    EXPECT_TRUE(free_spins);
    EXPECT_TRUE(short_in_free_spins);
    EXPECT_TRUE(paused);
    EXPECT_EQ(int64_t(pub_static::playstr.prize), books());
    ScriptedCbox::plans.clear();
    slot::register_all_classes();
}

}  // namespace
}  // namespace gametest
