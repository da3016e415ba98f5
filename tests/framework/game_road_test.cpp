// The bare game scene end to end against the loopback servers, in strict
// mode: from the server selection through the lobby into the game on the
// lobby's link, paid spins with a scripted win sequence, a buy, an error at a
// chosen step and its re-entry, and the way back to the lobby.
#include "framework/bare_game.h"
#include "framework/p_gameloop.h"
#include "framework/pg_buttoncheck.h"
#include "framework/pg_buyfunc.h"
#include "framework/pg_string.h"
#include "tests/shell/road_fixture.h"

namespace fwtest {
namespace {

class GameRoad : public shelltest::Road {
protected:
    void SetUp() override {
        Road::SetUp();
        if (HasFatalFailure()) return;  // every class is registered by the road's set-up
        std::string err;
        ASSERT_TRUE(engine::register_scene_file(std::string(SLOT_SOURCE_DIR) + "/assets/scenes/bare_game.json", &err))
            << err;
        engine::SceneRegistry::instance().add_builder(
            "To_game", [](engine::Scene& s) { s.create("SCENE_MAIN").add<shelltest::LoaderStandIn>("bare_game"); });
    }
    static P_def* def() {
        auto* o = engine::try_find("SCRIPT_");
        auto* m = o ? o->try_get<bare_main>() : nullptr;
        return m ? m->PB_DEF.get() : nullptr;
    }
    static int32_t game_state() { return def() ? def()->GLOOP->netstr.seq : -1; }
    static std::string text(const char* path) { return engine::find(path)->get<engine::Text>()->text(); }

    // Into the idle game: the lobby's pick of row 24 and its service enter.
    void reach_game() {
        reach_lobby_idle();
        ASSERT_TRUE(game_button(24)->press());
        ASSERT_GT(run_until([] { return game_state() == NETSEQ::NET_GAME_PLAY; }, 300), 0) << "scene " << scene();
    }
};

TEST_F(GameRoad, SpinsBuysAnErrorAndBackToTheLobby) {
    reach_game();
    const size_t lobby_frames = servers.game().traffic().received().size();
    EXPECT_EQ(servers.game().accepted_links(), 1) << "the game keeps the lobby's link";
    EXPECT_EQ(text("Canvas/UI_DOWN/UI_INFO/credit_img/text_txt"), "10,000");
    EXPECT_EQ(text("Canvas/UI_DOWN/MASSAGE/machine_number_txt"), "N.55555");

    // Two paid spins with scripted wins, the second at level 2.
    servers.game().queue_spin({.win = 100});
    servers.game().queue_spin({.win = 25, .ps_type = 1, .ps_win = 700});
    engine::Button* spin = engine::find("Canvas/UI_DOWN/BUTTON/Button_spin")->get<engine::Button>().get();
    ASSERT_TRUE(spin->press());
    ASSERT_GT(run_until([] { return pub_static::playstr.reelact == GSEQ::REEL_READY; }, 60), 0);
    EXPECT_EQ(pub_static::stgs.iPlayWin, 100);
    EXPECT_EQ(pub_static::playstr.credit, 10000u - 35);
    EXPECT_EQ(pub_static::playstr.prize, 100u);
    ASSERT_TRUE(engine::find("Canvas/UI_DOWN/BUTTON/Button_bet_up")->get<engine::Button>()->press());
    ASSERT_TRUE(spin->press());
    ASSERT_GT(run_until([] { return pub_static::playstr.reelact == GSEQ::REEL_READY; }, 60), 0);
    EXPECT_EQ(pub_static::userinfo.iPSWinValue, 700);
    EXPECT_TRUE(pub_static::playstr.jackpot_game_sw);
    EXPECT_EQ(pub_static::playstr.credit, 10000u - 35 - 65);
    EXPECT_EQ(pub_static::playstr.prize, 100u + 50 + 700);
    EXPECT_EQ(text("Canvas/UI_DOWN/UI_INFO/credit_img/text_txt"), "9,900");
    EXPECT_EQ(text("Canvas/UI_DOWN/UI_INFO/prize_img/text_txt"), "850");
    const auto spins = servers.game().traffic().received();
    ASSERT_GE(spins.size(), lobby_frames + 2);

    // Buy 500 of the prize.
    ASSERT_TRUE(engine::find("Canvas/UI_DOWN/BUTTON/Button_buy")->get<engine::Button>()->press());
    PG_buyfunc& pad = *def()->P_BUYF;
    ASSERT_GT(run_until([&] { return pad.BuyStr.seq == 1; }, 120), 0);
    ASSERT_TRUE(pad.Button_buy_05->press());
    ASSERT_GT(run_until([] { return !pub_static::buy_sw; }, 30), 0);
    run(2);
    EXPECT_EQ(pub_static::playstr.credit, 9900u + 500);
    EXPECT_EQ(pub_static::playstr.prize, 350u);
    EXPECT_EQ(text("Canvas/UI_DOWN/UI_INFO/prize_img/text_txt"), "350");
    ASSERT_TRUE(pad.Button_buy_exit->press());
    ASSERT_GT(run_until([] { return pub_static::playstr.seq == PLAYSEQ::GAME_PLAY; }, 120), 0);

    // The next spin is refused with "not enough credits": a warning, then the
    // game enters the machine again and plays on.
    servers.game().script().once(C_PT_GAME_START, loopback::GameServer::error(17, 17));
    ASSERT_TRUE(spin->press());
    ASSERT_GT(run_until([] { return game_state() == NETSEQ::NET_ERROR_WARNING; }, 30), 0);
    EXPECT_EQ(error_text(), "NOT ENOUGH CREDITS !!");
    ASSERT_GT(run_until([] { return game_state() == NETSEQ::NET_GAME_PLAY; }, 400), 170);
    EXPECT_FALSE(error_shown());
    const auto codes = servers.game().traffic().received_codes();
    ASSERT_GE(codes.size(), 2u);
    EXPECT_EQ(codes[codes.size() - 2], uint32_t(C_PT_USER_INFO));
    EXPECT_EQ(codes.back(), uint32_t(C_PT_SERVICE_ENTER));
    EXPECT_EQ(pub_static::playstr.credit, 10400u) << "the meters from the server again";

    // Home: the leave is answered and the lobby opens on the same link.
    ASSERT_TRUE(engine::find("Canvas/UI_DOWN/BUTTON/Button_home")->get<engine::Button>()->press());
    ASSERT_GT(until_scene("lobby", 60), 0) << "still in " << scene();
    EXPECT_TRUE(pub_static::playstr.game_to_lobby_sw);
    ASSERT_GT(run_until([] { return lobby_state() == NETSEQ::NET_GAME_PLAY; }, 120), 0);
    EXPECT_EQ(servers.game().accepted_links(), 1);
    EXPECT_EQ(servers.game().traffic().received_codes().back(), uint32_t(C_PT_USER_INFO));
}

TEST_F(GameRoad, AStalledSpinEndsOnItsErrorRoadInTheLobby) {
    reach_game();
    servers.game().script().once(C_PT_GAME_START, loopback::Action::stall());
    ASSERT_TRUE(engine::find("Canvas/UI_DOWN/BUTTON/Button_spin")->get<engine::Button>()->press());
    ASSERT_GT(run_until([] { return game_state() == NETSEQ::NET_ERROR_QUIT; }, 1300), 1190);
    EXPECT_EQ(error_text(), pub_static::ErrorMassageText(1, 19));
    ASSERT_GT(until_scene("lobby", 300), 170);
    EXPECT_FALSE(pub_static::playstr.game_to_lobby_sw);
    EXPECT_EQ(servers.game().closed_by_peer(), 1) << "the game closed its link";
}

}  // namespace
}  // namespace fwtest
