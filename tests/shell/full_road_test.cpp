// The whole road of the client from the start scene through the login, the
// server selection and the lobby to the game's loader, with the real loader
// scenes and scene bundles, against the loopback servers, in strict mode.
#include <gtest/gtest.h>

#include "session/enums.h"
#include "session/marshal.h"
#include "session/protocol.h"
#include "shell/lobby2d.h"
#include "games/register_all.h"
#include "shell_run.h"

namespace {

// Nothing here calls the scene controllers directly. The tests queue presses for given frame
// numbers, let the client run, and then read the result from three places: the texts on the
// screen, the static session state, and the loopback servers' records of received and sent frames.
class FullRoad : public shelltest::ShellRun {
protected:
    // The base class goes first, as bundle_dir() and the servers come from it. A fatal failure
    // while packing keeps the test body from running.
    void SetUp() override {
        ShellRun::SetUp();
        slot::register_all_classes();
        std::string err;
        using shelltest::scene_file;
        ASSERT_TRUE(engine::pack_bundles({{"login.bundle", {scene_file("login")}, {}},
                                          {"severselect3d.bundle", {scene_file("severselect3d")}, {}},
                                          {"lobby.bundle", {scene_file("lobby")}, {}}},
                                         bundle_dir().string(), &err))
            << err;
    }
    // Gives -1 while no object "SCRIPT_" with a lobby2d on it exists, so it can be polled from any
    // scene on the way to the lobby.
    int32_t lobby_state() {
        auto* o = engine::try_find("SCRIPT_");
        auto* l = o ? o->try_get<lobby2d>() : nullptr;
        return l ? l->netstr().seq : -1;
    }
    // From the start scene through the login on the key pad (or the demo
    // button) into the idle lobby.
    void to_lobby(bool demo) {
        start_client();
        ASSERT_TRUE(run_until_scene("login", 600));
        run(1);
        int64_t f = now() + 1;
        if (demo) {
            press(f, "Canvas/Button_Play");
        } else {
            press(f++, "Canvas/Button_login");
            // Every press gets a frame of its own. Counted from now(), the login button falls on
            // +1, the eight digits on +2 to +9 and the enter key on +10.
            for (char d : std::string("20240607")) press(f++, "Canvas/LOGIN_PAD/key_" + std::string(1, d));
            press(f, "Canvas/LOGIN_PAD/Button_enter");
        }
        ASSERT_TRUE(run_until([&] { return lobby_state() == NETSEQ::NET_GAME_PLAY; }, 1500))
            << "stopped in " << rt_.scenes().current_name();
    }
};

TEST_F(FullRoad, LoginSelectionLobbyServiceEnterToGame) {
    to_lobby(false);
    // A scene that was never opened reports -1, so a value above 0 proves that the road really
    // passed through it.
    for (const char* s : {"To_login", "login", "To_severselect", "severselect3d", "To_lobby", "lobby"})
        EXPECT_GT(opened_at(s), 0) << s;
    EXPECT_EQ(text_of("copyright_txt"), "Ver.test");
    EXPECT_EQ(text_of("Canvas/credit_img/text_txt"), "10,000");

    // Button 24 ends as Game_Kind 24 here and as service code 29 in the last frame to the game
    // server below.
    press(now() + 1, "GAME_SELECT/Select_View/Viewport/Content/game_button_24");
    ASSERT_TRUE(run_until_scene("To_game", 300));
    EXPECT_EQ(pub_static::Game_Kind, 24);
    run(3);

    const loopback::Account* acc = servers_.accounts().find("20240607");
    ASSERT_NE(acc, nullptr);
    // Two TR links, one per scene; each frame's code, size and key fields.
    const auto tr = servers_.tr().traffic().received();
    // The whole list is compared, so an extra, missing or reordered frame fails. Indexes 0 to 2
    // belong to the login's link and 3 to 5 to the selection's link, which is why the connections
    // of 0 and 3 must differ.
    ASSERT_EQ(servers_.tr().traffic().received_codes(),
              (std::vector<uint32_t>{C_PT_TR_CONNECT, C_PT_TR_CHANNEL_ENTER, C_PT_TR_DISCONNECT, C_PT_TR_CONNECT,
                                     C_PT_TR_CHANNEL_ENTER, C_PT_TR_SERVER_LIST}));
    EXPECT_NE(tr[0].connection, tr[3].connection);
    for (size_t i : {1u, 4u}) {
        EXPECT_EQ(tr[i].payload.size(), marshal::wire_size<ST_C_PT_TR_CHANNEL_ENTER>());
        EXPECT_EQ(tr[i].field("wszUserID"), "20240607");
        EXPECT_EQ(tr[i].number("iProtocalVersion"), D_TRSERVER_VER);
    }
    EXPECT_EQ(tr[5].number("iUserPid"), acc->user_pid);
    EXPECT_EQ(tr[5].payload.size(), marshal::wire_size<ST_C_PT_TR_SERVER_LIST>());

    const auto g = servers_.game().traffic().received();
    ASSERT_EQ(servers_.game().traffic().received_codes(),
              (std::vector<uint32_t>{C_PT_CONNECT, C_PT_CHANNEL_ENTER, C_PT_USER_INFO, C_PT_SERVICE_ENTER}));
    EXPECT_TRUE(g[0].payload.empty());
    // With an empty payload the 12 raw bytes are the frame's header alone.
    EXPECT_EQ(g[0].raw.size(), 12u);
    EXPECT_EQ(g[0].seq, 1u) << "the counters start again on the new link";
    EXPECT_EQ(g[1].payload.size(), marshal::wire_size<ST_C_PT_CHANNEL_ENTER>());
    EXPECT_EQ(g[1].field("wszUserKey"), acc->session_key) << "the key of the selection's login";
    EXPECT_EQ(g[1].number("usServerType"), 7);
    EXPECT_EQ(g[1].number("iProtocalVersion"), D_GAME_CLIENT_VERSION);
    EXPECT_EQ(g[2].number("iCardPid"), acc->card_pid);
    EXPECT_EQ(g[3].payload.size(), marshal::wire_size<ST_C_PT_SERVICE_ENTER>());
    EXPECT_EQ(g[3].number("usServiceCode"), 29);
    EXPECT_EQ(g[3].number("usPCNumber"), 55555);
    // Each of the four requests has one answer, in the order of the requests.
    EXPECT_EQ(servers_.game().traffic().sent_codes(),
              (std::vector<uint32_t>{S_PT_CONNECT, S_PT_CHANNEL_ENTER, S_PT_USER_INFO, S_PT_SERVICE_ENTER}));
    EXPECT_TRUE(pub_static::NetWork.m_bSocketReady);
}

TEST_F(FullRoad, TestModeRoadNeedsNoServer) {
    // The servers stop before the client starts, so reaching the lobby shows that the road of the
    // demo button waits for no answer.
    servers_.stop();
    to_lobby(true);
    EXPECT_TRUE(pub_static::GAME_TEST_MODE);
    EXPECT_EQ(text_of("Canvas/credit_img/text_txt"), "10,000");
    EXPECT_EQ(text_of("Canvas/sever_play_mode_txt"), "SPM : 2  SSM : 1  SJM : 0");
    press(now() + 1, "GAME_SELECT/Select_View/Viewport/Content/game_button_5");
    ASSERT_TRUE(run_until_scene("To_game", 300));
    EXPECT_EQ(pub_static::Game_Kind, 5);
    EXPECT_FALSE(pub_static::NetWork.m_bSocketReady);
}

}  // namespace
