// The idle auto logout: its count, its panel and its callers' leaving.
#include "tests/shell/road_fixture.h"

namespace shelltest {
namespace {

class AutoBack : public ::testing::Test {
protected:
    void SetUp() override {
        reset_global_state();
        engine::SceneRegistry::instance().add_builder("autoback_scene", [](engine::Scene& s) {
            s.create("SCRIPT_").add<P_autoback>();
            engine::GameObject& canvas = s.create("Canvas");
            engine::GameObject& panel = s.create("AUTO_BACK", &canvas);
            s.create("text_txt", &panel).add<engine::Text>();
        });
        ASSERT_TRUE(engine::scenes().open_now("autoback_scene"));
        ab = engine::find("SCRIPT_")->try_get<P_autoback>();
        ab->BeginScript();
    }
    bool panel_shown() { return ab->AUTO_BACK->active_self(); }
    std::string panel_text() { return ab->auto_out_txt->text(); }
    // n idle calls; true when the last one said to leave.
    bool idle(int n, bool reset = false) {
        bool out = false;
        for (int i = 0; i < n; ++i) out = ab->AutoLogOutCheck(reset);
        return out;
    }
    void touch() {
        rt.input().add({rt.clock().frame() + 1, engine::InputAction::Kind::Touch, "", 1, ""});
        rt.run_frame();
    }

    engine::Runtime rt;
    engine::testing::StrictScope strict;
    P_autoback* ab = nullptr;
};

TEST_F(AutoBack, CountsDownShowsThePanelAndEnds) {
    EXPECT_FALSE(panel_shown());
    EXPECT_FALSE(idle(18000 - 601));
    EXPECT_FALSE(panel_shown());
    EXPECT_FALSE(idle(1));
    EXPECT_TRUE(panel_shown());
    EXPECT_EQ(panel_text(), "AUTO LOGOUT\n10Sec.\nClick screen to cancel");
    EXPECT_FALSE(idle(1));
    EXPECT_EQ(panel_text(), "AUTO LOGOUT\n9Sec.\nClick screen to cancel");
    EXPECT_FALSE(idle(598));
    EXPECT_EQ(ab->timout, 1);
    EXPECT_EQ(panel_text(), "AUTO LOGOUT\n0Sec.\nClick screen to cancel");
    EXPECT_TRUE(idle(1)) << "the call that brings the time to 0 says to leave";
    EXPECT_FALSE(panel_shown());
    EXPECT_TRUE(idle(1)) << "and so does every later call";
    EXPECT_EQ(ab->timout, 0);
}

TEST_F(AutoBack, TouchOrResetRefillsTheTime) {
    EXPECT_FALSE(idle(17999));
    EXPECT_TRUE(panel_shown());
    touch();  // a touch on the last frame before the end
    EXPECT_FALSE(ab->AutoLogOutCheck(false));
    EXPECT_FALSE(panel_shown());
    EXPECT_EQ(ab->timout, 18000);

    EXPECT_FALSE(idle(17500));
    EXPECT_FALSE(idle(5000, true)) << "auto play or free spins keep the time full";
    EXPECT_EQ(ab->timout, 18000);

    EXPECT_FALSE(idle(17500));
    pub_static::playstr.community_game_sw = true;
    EXPECT_FALSE(idle(5000));
    EXPECT_FALSE(panel_shown());
    pub_static::playstr.community_game_sw = false;
    EXPECT_EQ(ab->timout, 18000);
}

TEST_F(Road, IdleLobbyLogsOutAfterFiveMinutes) {
    reach_lobby_idle();
    auto* back = engine::find("SCRIPT_")->try_get<P_autoback>();
    ASSERT_NE(back, nullptr);
    ASSERT_GT(run_until([&] { return back->AUTO_BACK->active_self(); }, 18000), 0);
    EXPECT_EQ(back->auto_out_txt->text(), "AUTO LOGOUT\n10Sec.\nClick screen to cancel");
    EXPECT_EQ(scene(), "lobby");
    int left = until_scene("To_login", 700);
    EXPECT_NEAR(left, 600, 2);
    EXPECT_FALSE(pub_static::NetWork.m_bSocketReady);
    run(2);
    EXPECT_EQ(servers.game().closed_by_peer(), 1);
}

}  // namespace
}  // namespace shelltest
