// Game t02 online against the loopback servers: into the game on the lobby's
// link, paid spins that pay the server's amounts, and one service leave on
// the way back to the lobby.
#include "framework/p_gameloop.h"
#include "games/common/spin_record.h"
#include "games/register_all.h"
#include "games/t02/t02_main.h"
#include "session/protocol.h"
#include "tests/shell/road_fixture.h"

namespace gametest {
namespace {

class T02Online : public shelltest::Road {
protected:
    void SetUp() override {
        Road::SetUp();
        // A fatal failure in the base set-up does not stop this function by itself.
        if (HasFatalFailure()) return;
        slot::register_all_classes();
        std::string err;
        ASSERT_TRUE(engine::register_scene_file(std::string(SLOT_SOURCE_DIR) + "/assets/scenes/T02_AskevoTrundil.json",
                                                &err))
            << err;
        engine::SceneRegistry::instance().add_builder("To_game", [](engine::Scene& s) {
            s.create("SCENE_MAIN").add<shelltest::LoaderStandIn>("T02_AskevoTrundil");
        });
        games::on_spin_record = [this](const nlohmann::json& r) { records.push_back(r); };
    }
    void TearDown() override {
        // The hook captures this fixture, so it must be cleared before the fixture is destroyed.
        games::on_spin_record = nullptr;
        Road::TearDown();
    }
    // Null while another scene is loaded, which net_state turns into -1 so that waits can start
    // before the game exists.
    static t02_main* game() {
        auto* o = engine::try_find("SCRIPT_");
        return o ? o->try_get<t02_main>() : nullptr;
    }
    static int32_t net_state() { return game() ? game()->PB_DEF->GLOOP->netstr.seq : -1; }

    std::vector<nlohmann::json> records;
};

TEST_F(T02Online, SpinsPayTheServersAmountsAndLeavingSendsOneServiceLeave) {
    reach_lobby_idle();
    ASSERT_TRUE(game_button(1)->press());
    ASSERT_GT(run_until([] { return net_state() == NETSEQ::NET_GAME_PLAY; }, 300), 0) << "scene " << scene();
    for (int win : {0, 100, 25}) {
        servers.game().queue_spin({.win = win});
        ASSERT_TRUE(engine::find("Canvas/UI_DOWN/BUTTON/Button_spin")->get<engine::Button>()->press());
        ASSERT_GT(run_until([] { return pub_static::playstr.reelact != GSEQ::REEL_READY; }, 10), 0);
        ASSERT_GT(run_until([] { return pub_static::playstr.reelact == GSEQ::REEL_READY; }, 5000), 0);
        ASSERT_FALSE(records.empty());
        const nlohmann::json& rec = records.back();
        EXPECT_EQ(rec["game"], "t02");
        EXPECT_EQ(rec["spin"], "paid");
        EXPECT_EQ(rec["target"], win);
        EXPECT_EQ(rec["line_win"].get<int>() + rec["extra_win"].get<int>(), win) << rec.dump();
    }
    // One record per spin, with none written twice.
    EXPECT_EQ(records.size(), 3u);

    ASSERT_TRUE(engine::find("Canvas/UI_DOWN/BUTTON/Button_home")->get<engine::Button>()->press());
    run(30);
    EXPECT_EQ(servers.game().traffic().count_received(uint32_t(C_PT_SERVICE_LEAVE)), 1u);
    ASSERT_GT(until_scene("lobby", 600), 0);
    // Counted again in the lobby, to catch a second leave sent during the scene change.
    EXPECT_EQ(servers.game().traffic().count_received(uint32_t(C_PT_SERVICE_LEAVE)), 1u);
}

}  // namespace
}  // namespace gametest
