// The road from the server selection through the lobby to "To_game" against
// the loopback servers, with every frame checked on the server side.
#include "tests/shell/road_fixture.h"

#include "session/marshal.h"
#include "session/protocol.h"

namespace shelltest {
namespace {

using loopback::Frame;

// Follows one pick from the selection to the loader and compares what the servers received, field
// by field, with the account they hold. The stages depend on each other: the login answer gives
// the user number, card number and session key, the server list gives the address, and the lobby's
// requests must carry these on.
TEST_F(Road, SelectionLobbyServiceEnterToGameWithEveryFrameChecked) {
    open("severselect3d");
    ASSERT_GT(until_scene("lobby", 300), 0) << "still in " << scene();
    const loopback::Account* acc = servers.accounts().find("123456");
    ASSERT_NE(acc, nullptr);

    // TR link: connect, login, server list, in that order, each of its record's size.
    const auto tr = servers.tr().traffic().received();
    // The order is asserted before the fields are read, because the lines below use fixed indexes
    // into the same record.
    ASSERT_EQ(servers.tr().traffic().received_codes(),
              (std::vector<uint32_t>{C_PT_TR_CONNECT, C_PT_TR_CHANNEL_ENTER, C_PT_TR_SERVER_LIST}));
    EXPECT_EQ(tr[0].payload.size(), 0u);
    EXPECT_EQ(tr[1].payload.size(), marshal::wire_size<ST_C_PT_TR_CHANNEL_ENTER>());
    EXPECT_EQ(tr[1].number("iProtocalVersion"), D_TRSERVER_VER);
    EXPECT_EQ(tr[1].number("usIdType"), 1);
    EXPECT_EQ(tr[1].number("usLoginType"), 1);
    EXPECT_EQ(tr[1].field("wszUserID"), "123456");
    EXPECT_EQ(tr[1].field("wszUserPWD"), "");
    EXPECT_EQ(tr[1].field("wszIdentifier"), "idf");
    EXPECT_EQ(tr[2].payload.size(), marshal::wire_size<ST_C_PT_TR_SERVER_LIST>());
    EXPECT_EQ(tr[2].number("iUserPid"), acc->user_pid);
    EXPECT_EQ(tr[2].number("usStartServerIdx"), 0);
    EXPECT_EQ(servers.tr().closed_by_peer(), 1) << "the TR link is closed before the lobby";

    // The identity now comes from this scene's login answer.
    EXPECT_EQ(pub_static::loginstr.UserPid, acc->user_pid);
    EXPECT_EQ(pub_static::loginstr.CardPid, acc->card_pid);
    EXPECT_EQ(pub_static::loginstr.KEY, acc->session_key);
    EXPECT_EQ(pub_static::GameServerIP, "127.0.0.1");
    // The list's address, with the port that the loopback game server really listens on.
    EXPECT_EQ(pub_static::GameServerPort, servers.game().port());
    EXPECT_EQ(pub_static::Machine_Number, 55555);
    EXPECT_EQ(pub_static::base_bet, 5);

    ASSERT_GT(run_until([] { return lobby_state() == NETSEQ::NET_GAME_PLAY; }, 300), 0);
    EXPECT_EQ(pub_static::connect_stat, 0);
    EXPECT_EQ(engine::find("Canvas/credit_img/text_txt")->get<engine::Text>()->text(), "10,000");
    EXPECT_EQ(engine::find("Canvas/prize_img/text_txt")->get<engine::Text>()->text(), "0");
    EXPECT_EQ(engine::find("Canvas/sever_play_mode_txt")->get<engine::Text>()->text(), "SPM : 0  SSM : 0  SJM : 0");
    EXPECT_EQ(pub_static::playstr.extra_bet, 5);

    // Pick game 24 (g01): service code 29.
    engine::Button* b = game_button(24);
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->press());
    EXPECT_EQ(pub_static::Game_Kind, 24);
    EXPECT_FALSE(game_button(3)->interactable) << "one pick disables every game button";
    // press() reports whether the button took the press. The first pick has disabled it, so no
    // second service enter can go out.
    EXPECT_FALSE(b->press()) << "a second tap cannot happen";
    EXPECT_TRUE(engine::find("SOUND_/lb_start_snd")->get<engine::AudioSource>()->is_playing());

    // Counts the frames from the pick to the server's consent. The scene change is timed
    // separately from there.
    int granted = run_until([] { return lobby_state() == NETSEQ::NET_SUCCESS_SERVICE_ENTER; }, 60);
    ASSERT_GT(granted, 0);
    // The start sound (1 s) holds the scene change.
    int to_game = until_scene("To_game", 120);
    // The sound starts with the pick and lasts about 60 frames, part of which has passed when the
    // consent arrives. More than 30 frames must be left, which an immediate scene change would not
    // give.
    ASSERT_GT(to_game, 30);

    const auto g = servers.game().traffic().received();
    ASSERT_EQ(servers.game().traffic().received_codes(),
              (std::vector<uint32_t>{C_PT_CONNECT, C_PT_CHANNEL_ENTER, C_PT_USER_INFO, C_PT_SERVICE_ENTER}));
    EXPECT_EQ(g[0].payload.size(), 0u);
    EXPECT_EQ(g[1].payload.size(), marshal::wire_size<ST_C_PT_CHANNEL_ENTER>());
    EXPECT_EQ(g[1].number("iProtocalVersion"), D_GAME_CLIENT_VERSION);
    EXPECT_EQ(g[1].number("usIdType"), 1);
    EXPECT_EQ(g[1].number("usServerType"), 7);
    EXPECT_EQ(g[1].number("iUserPid"), acc->user_pid);
    EXPECT_EQ(g[1].field("wszUserID"), "123456");
    EXPECT_EQ(g[1].field("wszUserKey"), acc->session_key);
    EXPECT_EQ(g[1].field("wszIdentifier"), "idf");
    EXPECT_EQ(g[2].payload.size(), marshal::wire_size<ST_C_PT_USER_INFO>());
    EXPECT_EQ(g[2].field("wszUserID"), "123456");
    EXPECT_EQ(g[2].number("iCardPid"), acc->card_pid);
    EXPECT_EQ(g[3].payload.size(), marshal::wire_size<ST_C_PT_SERVICE_ENTER>());
    EXPECT_EQ(g[3].number("usServiceCode"), 29);
    EXPECT_EQ(g[3].number("usPlayMode"), 1);
    EXPECT_EQ(g[3].number("usPCNumber"), 55555);
    // One answer for each request and nothing else, so no error record went by unnoticed.
    EXPECT_EQ(servers.game().traffic().sent_codes(),
              (std::vector<uint32_t>{S_PT_CONNECT, S_PT_CHANNEL_ENTER, S_PT_USER_INFO, S_PT_SERVICE_ENTER}));
    EXPECT_TRUE(pub_static::NetWork.m_bSocketReady) << "the game link stays open into the game";
    // Seen from the server's side too, the client has not closed the link.
    EXPECT_EQ(servers.game().closed_by_peer(), 0);
}

TEST_F(Road, LobbyLayoutFollowsTheRowOrder) {
    reach_lobby_idle();
    // Positions are measured from button 0, so the test does not depend on where the list itself
    // is placed.
    const engine::Vec3 origin = game_button(0)->object().transform().local_position();
    struct Case {
        int button, column, row;
    };
    // Buttons fill a column of two rows before the next column begins: the column is the number
    // divided by 2 and the row is the remainder. Button 5 lands in column 2, row 1, which is 720
    // to the right and 280 down. Button 41 lands in column 20, row 1, at 7200 and 280.
    for (Case c : {Case{0, 0, 0}, Case{1, 0, 1}, Case{5, 2, 1}, Case{24, 12, 0}, Case{41, 20, 1}}) {
        SCOPED_TRACE(c.button);
        engine::Button* b = game_button(c.button);
        ASSERT_NE(b, nullptr);
        engine::Vec3 p = b->object().transform().local_position();
        EXPECT_FLOAT_EQ(p.x - origin.x, 360.0f * static_cast<float>(c.column));
        // Subtracted the other way round than x, because y grows upwards while the rows go down.
        EXPECT_FLOAT_EQ(origin.y - p.y, 280.0f * static_cast<float>(c.row));
    }
    auto* sprite = game_button(7)->object().try_get<engine::Image>()->sprite.get();
    ASSERT_NE(sprite, nullptr);
    // The suffix belongs to the name of an instantiated copy: the button shows a copy of the title
    // sprite.
    EXPECT_EQ(sprite->name, "mini_title_007(Clone)");
    EXPECT_EQ(game_button(23)->object().find("text_txt")->get<engine::Text>()->text(), "SORBEN TAKKI\n1 LINE, 30 BET");

    // The two music tracks run; the title sound is never played.
    auto playing = [](const char* path) { return engine::find(path)->get<engine::AudioSource>()->is_playing(); };
    EXPECT_TRUE(playing("SOUND_/lb_bgm"));
    EXPECT_TRUE(playing("SOUND_/lb_sub_bgm"));
    EXPECT_FALSE(playing("SOUND_/lb_on_title_snd"));
    EXPECT_FALSE(playing("SOUND_/lb_start_snd"));

    // The sound button toggles the listener volume and the two images.
    engine::find("Canvas/Button_sound")->get<engine::Button>()->press();
    // The handler runs inside press(), so the results can be read without running a frame.
    EXPECT_FALSE(pub_static::playstr.sound_sw);
    EXPECT_EQ(engine::listener().volume(), 0.0f);
    EXPECT_FALSE(engine::find("Canvas/Button_sound/sound_on_img")->active_self());
    EXPECT_TRUE(engine::find("Canvas/Button_sound/sound_off_img")->active_self());
    engine::find("Canvas/Button_sound")->get<engine::Button>()->press();
    EXPECT_EQ(engine::listener().volume(), 1.0f);
}

TEST_F(Road, IdleLobbyDriftsTheBackgroundAndShowsTheFrameRate) {
    reach_lobby_idle();
    engine::GameObject* bg = engine::try_find("back_ground_spt");
    ASSERT_NE(bg, nullptr);
    auto z = [&] { return bg->transform().local_position().z; };
    // It starts on its target (z 60), so the target turns to 101 at once and
    // the background moves there at one unit a second.
    run(1);
    EXPECT_FLOAT_EQ(lobby_play()->bg_target_pos.z, 101.0f);
    // Taken after the frame on which the target turned, so just the steady movement is measured:
    // 60 frames at 60 a second make one unit.
    const float from = z();
    run(60);
    EXPECT_NEAR(z() - from, 1.0f, 1e-3f);
    run(100);
    EXPECT_EQ(engine::find("Canvas/fps_txt")->get<engine::Text>()->text(), "R fps:60, True");
}

TEST_F(Road, BackFromAGameOnlyAsksForTheUserInformation) {
    reach_lobby_idle();
    ASSERT_TRUE(game_button(3)->press());
    ASSERT_GT(until_scene("To_game", 200), 0);
    // Read after the lobby has gone, as the lobby stores its scroll position here for the way
    // back.
    const auto saved = pub_static::playstr.lobby_content_pos;

    // The game scene returns on the open link.
    servers.accounts().find("123456")->credit = 777;
    // Tells the lobby that it is entered from a game with the link still open. It then leaves out
    // the connect and the login.
    pub_static::playstr.game_to_lobby_sw = true;
    engine::scenes().load("To_lobby");
    ASSERT_GT(run_until([] { return lobby_state() == NETSEQ::NET_GAME_PLAY; }, 120), 0);
    EXPECT_EQ(servers.game().accepted_links(), 1) << "no new link";
    // Two requests for the user information, from the first entry and from the return, against a
    // single connect.
    EXPECT_EQ(servers.game().traffic().count_received(C_PT_USER_INFO), 2u);
    EXPECT_EQ(servers.game().traffic().count_received(C_PT_CONNECT), 1u);
    EXPECT_EQ(pub_static::playstr.credit, 777u);
    engine::Vec3 p = engine::find("GAME_SELECT/Select_View/Viewport/Content")->transform().local_position();
    // The list of games must stand where the player left it.
    EXPECT_EQ(p.x, saved[0]);
    EXPECT_EQ(p.y, saved[1]);
}

TEST_F(Road, TheLobbysAnswerHandlerGoesWithTheLobby) {
    reach_lobby_idle();
    // The lobby registers a handler just when it takes over a link that is already open. This
    // first check gives the later ones their meaning.
    EXPECT_FALSE(pub_static::NetWork.onSocketResponse) << "a fresh link: nothing registered";
    ASSERT_TRUE(game_button(3)->press());
    ASSERT_GT(until_scene("To_game", 200), 0);
    pub_static::playstr.game_to_lobby_sw = true;
    engine::scenes().load("To_lobby");
    ASSERT_GT(run_until([] { return lobby_state() == NETSEQ::NET_GAME_PLAY; }, 120), 0);
    ASSERT_TRUE(pub_static::NetWork.onSocketResponse) << "back from a game the lobby registers its handler";

    // Leaving for the game, the handler goes with the scene.
    ASSERT_TRUE(game_button(5)->press());
    ASSERT_GT(until_scene("To_game", 200), 0);
    EXPECT_FALSE(pub_static::NetWork.onSocketResponse);

    // A handler that the next scene registered is not touched by the lobby
    // it replaced.
    pub_static::playstr.game_to_lobby_sw = true;
    engine::scenes().load("To_lobby");
    ASSERT_GT(run_until([] { return lobby_state() == NETSEQ::NET_GAME_PLAY; }, 120), 0);
    int seen = 0;
    // Stands in for a handler that another scene has set. It refers to the local counter, so it
    // must not be called after this test ends.
    pub_static::NetWork.onSocketResponse = [&seen](int, const std::vector<uint8_t>&) { ++seen; };
    lobby()->LeaveTo("To_game");
    run(2);
    ASSERT_TRUE(pub_static::NetWork.onSocketResponse);
    // Called directly: the count of 1 shows that this very handler survived, and not some other
    // one.
    pub_static::NetWork.onSocketResponse(0, {});
    EXPECT_EQ(seen, 1);

    // The controller unregisters the moment its object goes, not only when
    // its memory is freed at the end of the frame.
    pub_static::playstr.game_to_lobby_sw = true;
    engine::scenes().load("To_lobby");
    ASSERT_GT(run_until([] { return lobby_state() == NETSEQ::NET_GAME_PLAY; }, 120), 0);
    ASSERT_TRUE(pub_static::NetWork.onSocketResponse);
    // No frame runs between this call and the check, so the memory has not been freed yet when the
    // handler must be gone.
    engine::destroy(engine::find("SCRIPT_"));
    EXPECT_FALSE(pub_static::NetWork.onSocketResponse);
}

TEST_F(Road, TestModeNeedsNoServer) {
    servers.stop();
    // The mode, the credit and the device address must all be set before the scene opens, because
    // the selection reads them on its way.
    pub_static::GAME_TEST_MODE = true;
    pub_static::playstr.credit = 10000;
    engine::Settings::instance().set("device_ipv4", "192.168.7.42");
    open("severselect3d");
    // Ten frames are enough as no server is asked, against the limit of 300 in the tests with
    // servers.
    ASSERT_GT(until_scene("lobby", 10), 0);
    EXPECT_EQ(pub_static::Machine_Number, 42);
    EXPECT_EQ(pub_static::Game_Kind, 0);
    run(2);
    EXPECT_EQ(lobby_state(), NETSEQ::NET_GAME_PLAY);
    EXPECT_EQ(engine::find("Canvas/sever_play_mode_txt")->get<engine::Text>()->text(), "SPM : 2  SSM : 1  SJM : 0");
    // A find that may only match at position 0, which makes it a test for the beginning of the
    // text. The figures behind it are left open.
    EXPECT_EQ(engine::find("Canvas/fps_txt")->get<engine::Text>()->text().rfind("DP fps=", 0), 0u);
    EXPECT_EQ(engine::find("Canvas/credit_img/text_txt")->get<engine::Text>()->text(), "10,000");
    EXPECT_FALSE(engine::find("connect_img")->active_self());
    ASSERT_TRUE(game_button(10)->press());
    ASSERT_GT(until_scene("To_game", 100), 0);
    EXPECT_EQ(pub_static::Game_Kind, 10);
    EXPECT_FALSE(pub_static::NetWork.m_bSocketReady);
}

TEST_F(Road, MachineNumberFromTheDeviceAddress) {
    EXPECT_EQ(severselect3d::last_octet("10.1.2.200"), 200);
    // Here 0 is the real last part, while in the next two lines it stands for an address that
    // cannot be read. A caller cannot tell the two apart.
    EXPECT_EQ(severselect3d::last_octet("0.0.0.0"), 0);
    EXPECT_EQ(severselect3d::last_octet("10.1.2"), 0);
    EXPECT_EQ(severselect3d::last_octet("10.1.2.x"), 0);
    EXPECT_TRUE(severselect3d::numeric_ipv4("127.0.0.1"));
    EXPECT_FALSE(severselect3d::numeric_ipv4("localhost"));
    // The whole text must be an address: a valid one at the front does not excuse what follows it.
    EXPECT_FALSE(severselect3d::numeric_ipv4("127.0.0.1; rm"));
    EXPECT_FALSE(severselect3d::numeric_ipv4(""));
}

}  // namespace
}  // namespace shelltest
