// The bare game scene end to end against the loopback servers, in strict
// mode: from the server selection through the lobby into the game on the
// lobby's link, paid spins with a scripted win sequence, a buy, an error at a
// chosen step and its re-entry, and the way back to the lobby; community
// events pushed by the game server, idle and in the middle of a spin.
#include "framework/bare_game.h"
#include "framework/p_gameloop.h"
#include "framework/pg_buttoncheck.h"
#include "framework/pg_buyfunc.h"
#include "framework/pg_string.h"
#include "framework/pub_com_game.h"
#include "session/format.h"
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

// Community events as the game server sends them: a bomb and a fishing event
// while the game is idle and while a spin request is out (the spin's answer
// then arrives during the show). Each show runs to its end with the game
// frozen, the prize meter grows by exactly the event's amount, and the game
// goes on from where it stood.
TEST_F(GameRoad, CommunityEventsFromTheServerPlayTheirShowsAndPayTheirAmount) {
    reach_game();
    struct Case {
        uint16_t type;
        int32_t amount;
        bool during_spin;
    };
    const int32_t spin_win = 40;
    for (const Case& c : {Case{12, 1500, false}, Case{23, 12000, false}, Case{11, 700, true}, Case{21, 2500, true}}) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " amount " << c.amount
                                        << (c.during_spin ? " during a spin" : " idle"));
        PLAY_STR& ps = pub_static::playstr;
        const uint64_t prize = ps.prize;
        const uint64_t credit = ps.credit;
        PUB_Com_game& show = *def()->PB_CMNT_GAMEF;
        engine::GameObject& root = *engine::find(bare_main::kRootName);
        if (c.during_spin) {
            // The server sends the event on the spin request and answers the
            // spin a few steps later, while the show plays.
            servers.game().queue_spin({.win = spin_win});
            servers.game().script().once(
                C_PT_GAME_START, servers.game()
                                     .community_event(c.type, c.amount)
                                     .then(loopback::Action::wait(5))
                                     .then(loopback::Action::standard()));
            ASSERT_TRUE(engine::find("Canvas/UI_DOWN/BUTTON/Button_spin")->get<engine::Button>()->press());
        } else {
            servers.game().push(servers.game().community_event(c.type, c.amount));
        }
        // The show starts on the frame the record arrives.
        ASSERT_GT(run_until([] { return pub_static::playstr.community_game_sw; }, 30), 0);
        EXPECT_EQ(rt.clock().time_scale(), 0.0f);
        const int32_t reelact = ps.reelact;
        EXPECT_EQ(reelact, c.during_spin ? GSEQ::REEL_WAIT_NET : GSEQ::REEL_READY);

        bool frozen = true, state_kept = true, won = false;
        std::string counted_label;
        const int frames = run_until(
            [&] {
                if (!ps.community_game_sw) return true;
                frozen = frozen && rt.clock().time_scale() == 0.0f &&
                         root.transform().local_scale() == engine::Vec3::zero();
                state_kept = state_kept && ps.reelact == reelact && ps.seq == PLAYSEQ::GAME_PLAY;
                if (show.CmntStr.winner_sw && show.CmntStr.winjumsu == show.CmntStr.temp_winjumsu) {
                    won = true;
                    counted_label = show.cmnt_prize_txt->text();
                }
                return false;
            },
            20000);
        ASSERT_GT(frames, 1000) << "the show runs to its end";
        EXPECT_TRUE(frozen) << "the game stands still while the show plays";
        EXPECT_TRUE(state_kept) << "the spin's state is kept through the show";
        EXPECT_TRUE(won) << "the show reaches its win";
        EXPECT_EQ(counted_label, std::to_string(prize + uint64_t(c.amount)))
            << "the show's meter ends at the prize plus the event's amount";

        EXPECT_EQ(rt.clock().time_scale(), 1.0f);
        EXPECT_FALSE(rt.listener().paused());
        EXPECT_EQ(root.transform().local_scale(), engine::Vec3::one());
        EXPECT_FALSE(show.COMMUNITY_GAME->active_self());
        run(2);
        EXPECT_EQ(game_state(), NETSEQ::NET_GAME_PLAY);
        EXPECT_EQ(ps.reelact, GSEQ::REEL_READY) << "a spin in play ends after the show";
        const uint64_t win = c.during_spin ? uint64_t(spin_win) : 0;
        EXPECT_EQ(ps.prize, prize + uint64_t(c.amount) + win);
        EXPECT_EQ(ps.credit, c.during_spin ? credit - 35 : credit);
        EXPECT_EQ(text("Canvas/UI_DOWN/UI_INFO/prize_img/text_txt"), session::compose("{0:#,##0}", ps.prize));
        EXPECT_EQ(ps.prize, uint64_t(servers.game().accounts().find(servers.game().player_id())->win_cash))
            << "the meter agrees with the server's books";
    }
}

}  // namespace
}  // namespace fwtest
