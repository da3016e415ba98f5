// Errors of each kind in the server selection and the lobby: server error
// records, refusals, time-outs, lost links and networks, bad server entries.
#include "tests/shell/road_fixture.h"

#include "engine/log.h"
#include "session/marshal.h"
#include "session/protocol.h"

namespace shelltest {
namespace {

using loopback::Action;
using loopback::GameServer;
using loopback::TrServer;

// Both texts are compared for equality with the whole text of the error box, so the line breaks
// and the space before "QUIT" count.
constexpr const char* kNetworkText = "Network Error!!\nPlease Check Your Network\nand Restart application!!";
constexpr const char* kDisconnected = "The server has been disconnected\n QUIT THE APPLICATION...";

// Runs until the scene is `end` and reports when the error box first showed
// `text` and when the scene changed.
struct Outcome {
    // The loops that fill these count frames from 1, so -1 means "did not happen" and a test for a
    // value above 0 means "did happen".
    int shown_at = -1;
    int left_at = -1;
};

// Adds what the table tests need on top of the road fixture: a restart between two cases, and a
// run that times the error box and the scene change.
class Errors : public Road {
protected:
    // A fresh start for the next case of a table.
    void restart() {
        // The test framework has already called SetUp before the first case and calls TearDown
        // after the last one, so this order, TearDown and then SetUp, keeps the calls in pairs. In
        // between, the scripts and traffic records are cleared. Otherwise a rule that no request
        // used up, or the frames counted for one case, would carry over into the next.
        TearDown();
        for (loopback::Server* sv : {static_cast<loopback::Server*>(&servers.tr()),
                                     static_cast<loopback::Server*>(&servers.game())}) {
            sv->script().clear();
            sv->traffic().clear();
        }
        // Emptied before SetUp, which has to put an entry back: cases change servers[0] right
        // after restart().
        servers.tr().config().servers.clear();
        SetUp();
    }

    // Records the first frame on which the box shows exactly this text, and stops at the frame on
    // which the scene is `end` or at the limit. A box seen on frame 301 and a scene change on
    // frame 481 give a pause of 180. Either value stays -1 if its event did not come, so callers
    // check both before they trust the difference.
    Outcome run_to(const std::string& end, const std::string& text, int limit) {
        Outcome o;
        for (int i = 1; i <= limit && o.left_at < 0; ++i) {
            // The frame runs before the look at the screen, so i is the number of frames already
            // run.
            frame();
            if (o.shown_at < 0 && error_shown() && error_text() == text) o.shown_at = i;
            if (engine::same_scene_name(scene(), end)) o.left_at = i;
        }
        return o;
    }
};

// ---------------------------------------------------------- server selection

struct SelectionCase {
    const char* name;
    // Called after restart(), which clears the scripts, and before the scene opens, so the rule is
    // in place when the first request arrives.
    std::function<void(loopback::LoopbackServers&)> script;
    std::string text;      // the error box's text on the way
    const char* end;       // the scene the selection ends in
    int pause;             // frames from the box to the scene change (0: not checked)
    // May be null. It runs three frames after the end scene was reached and reads the servers'
    // traffic.
    std::function<void(loopback::LoopbackServers&)> check;
};

// A rule set with once() answers a single request. In the cases that ask again the second request
// therefore gets the standard answer: the lobby opens and two list requests are counted. The
// record with 2 as its first number shows the opposite: it is not taken as an answer, the wait
// runs out by itself, and the same kind of text then leads to the login instead of the lobby.
TEST_F(Errors, ServerSelectionErrorsOfEachKind) {
    const std::vector<SelectionCase> cases = {
        {"version error", [](auto& s) { s.tr().script().once(C_PT_TR_CHANNEL_ENTER, TrServer::error(1, 1)); },
         "Version Error!!\nYou need game update\nand Restart application!!", "To_login", 180, nullptr},
        {"channel enter error", [](auto& s) { s.tr().script().once(C_PT_TR_CHANNEL_ENTER, TrServer::error(1, 3)); },
         "Channel Enter Error!!\nPlease Check Your Network\nand Restart application!!", "To_login", 180, nullptr},
        {"unknown error number", [](auto& s) { s.tr().script().once(C_PT_TR_SERVER_LIST, TrServer::error(1, 9)); },
         kNetworkText, "To_login", 180, nullptr},
        {"server list warning asks again",
         [](auto& s) { s.tr().script().once(C_PT_TR_SERVER_LIST, TrServer::error(1, 5)); },
         "Server List connect Error!!\nPlease Check Your Network", "lobby", 180,
         [](auto& s) { EXPECT_EQ(s.tr().traffic().count_received(C_PT_TR_SERVER_LIST), 2u); }},
        {"user information warning asks again",
         [](auto& s) { s.tr().script().once(C_PT_TR_SERVER_LIST, TrServer::error(1, 6)); },
         "User Info. connect Error!!\nPlease Check Your Network", "lobby", 180,
         [](auto& s) { EXPECT_EQ(s.tr().traffic().count_received(C_PT_TR_SERVER_LIST), 2u); }},
        {"error record of another code is ignored",
         [](auto& s) { s.tr().script().once(C_PT_TR_SERVER_LIST, TrServer::error(2, 5)); },
         "Server List connect Error!!\nPlease Check Your Network", "To_login", 180, nullptr},
        {"already logged in", [](auto& s) { s.tr().script().once(C_PT_TR_CHANNEL_ENTER, TrServer::refuse(1000, 4321)); },
         severselect3d::kAlreadyLoginText, "To_login", 300,
         [](auto& s) {
             // Null if no such frame came. The assertion leaves only this lambda, which is enough
             // to guard the uses of f below.
             const loopback::Frame* f = s.tr().traffic().last_received(C_PT_TR_USER_FORCEFUL_LOGOUT);
             ASSERT_NE(f, nullptr);
             // The user number that the refusal carried, 4321, has to come back in the request
             // that logs the other session out.
             EXPECT_EQ(f->number("iUserPid"), 4321);
             EXPECT_EQ(f->field("wszUserID"), "123456");
             EXPECT_EQ(f->payload.size(), marshal::wire_size<ST_C_PT_TR_USER_FORCEFUL_LOGOUT>());
         }},
        {"wrong ID", [](auto& s) { s.tr().script().once(C_PT_TR_CHANNEL_ENTER, TrServer::refuse(2)); },
         severselect3d::kWrongIdText, "To_login", 300,
         [](auto& s) { EXPECT_EQ(s.tr().traffic().count_received(C_PT_TR_DISCONNECT), 1u); }},
        {"login never answered", [](auto& s) { s.tr().script().once(C_PT_TR_CHANNEL_ENTER, Action::stall()); },
         "Channel Enter Error!!\nPlease Check Your Network\nand Restart application!!", "To_login", 180, nullptr},
        {"connect answer never comes", [](auto& s) { s.tr().script().once(C_PT_TR_CONNECT, Action::stall()); },
         kNetworkText, "To_login", 180,
         [](auto& s) { EXPECT_EQ(s.tr().traffic().count_received(C_PT_TR_CHANNEL_ENTER), 0u); }},
        {"no live server", [](auto& s) { s.tr().config().servers[0].live = false; }, kDisconnected, "To_login", 0,
         nullptr},
        {"entry with a host name", [](auto& s) { s.tr().config().servers[0].ip = "localhost"; },
         severselect3d::kBadEntryText, "To_login", 180,
         [](auto& s) { EXPECT_EQ(s.game().traffic().count_received(C_PT_CONNECT), 0u); }},
        {"entry with port 0", [](auto& s) { s.tr().config().servers[0].port = 0; }, severselect3d::kBadEntryText,
         "To_login", 180, [](auto& s) { EXPECT_EQ(s.game().traffic().count_received(C_PT_CONNECT), 0u); }},
        {"link lost after the login", [](auto& s) { s.tr().script().once(C_PT_TR_SERVER_LIST, Action::close()); },
         kDisconnected, "To_login", 300, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        c.script(servers);
        open("severselect3d");
        // The limit leaves room for a wait of 300 frames followed by the longest pause in the
        // table, also 300.
        Outcome o = run_to(c.end, c.text, 1000);
        EXPECT_GT(o.shown_at, 0) << "box never showed: \"" << error_text() << "\"";
        // A case that never reaches its end scene stops the whole test, with the cases after it.
        ASSERT_GT(o.left_at, 0) << "still in " << scene() << " state " << selection_state();
        // The pause is compared just for cases that end in the login. In a case that goes on to
        // the lobby, left_at also contains the repeated request and the way through the loader, so
        // the difference is more than the pause.
        if (c.pause > 0 && std::string(c.end) == "To_login") {
            EXPECT_NEAR(o.left_at - o.shown_at, c.pause, 2);
        }
        run(3);  // the servers take in what was sent last
        if (c.check) c.check(servers);
        // Every road back to the login must close its link first.
        if (std::string(c.end) == "To_login") {
            EXPECT_FALSE(pub_static::NetWork.m_bSocketReady);
        }
    }
}

TEST_F(Errors, TimeOutsOfTheServerSelectionAre300Frames) {
    // Uses on() and not once(), so a list request that is sent again stays unanswered too.
    servers.tr().script().on(C_PT_TR_SERVER_LIST, Action::stall());
    open("severselect3d");
    Outcome o = run_to("To_login", "Server List connect Error!!\nPlease Check Your Network", 1000);
    ASSERT_GT(o.shown_at, 0);
    // The count starts when the scene opens, while the wait starts with the list request, after
    // the connect and login answers. The range 300 to 306 leaves those steps up to six frames.
    EXPECT_GE(o.shown_at, 300);
    EXPECT_LE(o.shown_at, 306);
    EXPECT_NEAR(o.left_at - o.shown_at, 180, 2);
}

TEST_F(Errors, ServerListAfterTheTimeOutDoesNotOpenTheLobby) {
    // The list comes about 6 s after it was asked for, 1 s after the wait
    // gave up: the selection stays on its error road and ends in the login.
    servers.tr().script().once(C_PT_TR_SERVER_LIST, Action::wait(360).then(Action::standard()));
    // Capturing starts before the scene opens, so the message about the dropped answer cannot be
    // missed.
    engine::LogCapture log;
    open("severselect3d");
    Outcome o;
    bool lobby_asked = false;
    // Written out instead of using run_to(), because each frame must also be checked for a request
    // to open the lobby.
    for (int i = 1; i <= 800 && o.left_at < 0; ++i) {
        frame();
        if (o.shown_at < 0 && error_shown() && error_text() == "Server List connect Error!!\nPlease Check Your Network")
            o.shown_at = i;
        // A scene that was asked for is first pending and then current. Looking at both catches a
        // request for the lobby even if the login replaces it before it opens.
        if (engine::same_scene_name(engine::scenes().pending_name(), "To_lobby") ||
            engine::same_scene_name(scene(), "To_lobby"))
            lobby_asked = true;
        if (engine::same_scene_name(scene(), "To_login")) o.left_at = i;
    }
    ASSERT_GT(o.shown_at, 0) << "box text \"" << error_text() << "\"";
    ASSERT_GT(o.left_at, 0) << "scene " << scene() << " state " << selection_state();
    EXPECT_FALSE(lobby_asked);
    EXPECT_NEAR(o.left_at - o.shown_at, 180, 2);
    // Proves that the late list really arrived and was thrown away. Without this line the test
    // would also pass if the list had never come.
    EXPECT_TRUE(log.contains("answer " + std::to_string(S_PT_TR_SERVER_LIST) + " dropped")) << "the list came in time";
    // The dropped list must leave no trace: no server address is stored and no link to the game
    // server is made.
    EXPECT_TRUE(pub_static::GameServerIP.empty());
    EXPECT_EQ(servers.game().accepted_links(), 0);
    EXPECT_FALSE(pub_static::NetWork.m_bSocketReady);
}

TEST_F(Errors, UnaskedUserInformationIsKeptAndTheSelectionGoesOn) {
    ST_S_PT_TR_USER_INFO info{};
    info.i64Credit = 4242;
    info.i64WinCash = 17;
    // The user information goes out ahead of the standard answer to the same request, so the
    // selection gets a record it did not ask for while it waits for the list.
    servers.tr().script().once(C_PT_TR_SERVER_LIST,
                               Action::send(S_PT_TR_USER_INFO, marshal::StructToByte(info)).then(Action::standard()));
    open("severselect3d");
    ASSERT_GT(until_scene("lobby", 300), 0) << "state " << selection_state();
    // The credit must arrive in both copies, the record as received and the user information that
    // later scenes read.
    EXPECT_EQ(pub_static::stTrUserInfo.i64Credit, 4242);
    EXPECT_EQ(pub_static::userinfo.i64Credit, 4242);
    EXPECT_EQ(pub_static::userinfo.i64WinCash, 17);
}

TEST_F(Errors, FullLastServerIsWaitedForAndEarlierOnesAreNotTaken) {
    servers.tr().config().servers.clear();
    for (uint16_t i = 0; i < 6; ++i) {
        loopback::ServerEntry e;
        e.index = i;
        e.port = servers.game().port();
        // Of the entries 0 to 5 just 2 and 5 are live, and 5 has as many users as it may hold.
        // Entry 2 has room, yet the selection must stay on 5, the last live one.
        e.live = i == 2 || i == 5;
        if (i == 5) e.users = e.max_users;
        servers.tr().config().servers.push_back(e);
    }
    open("severselect3d");
    // Twice the 300 frames after which an unanswered list request gives up, so a time-out that
    // wrongly ran here would show its error box.
    run(600);
    EXPECT_EQ(scene(), "severselect3d");
    EXPECT_EQ(selection_state(), NETSEQ::NET_GAME_PLAY);
    EXPECT_EQ(selection()->severselstr.number, 5);
    EXPECT_TRUE(pub_static::GameServerIP.empty());
    EXPECT_EQ(servers.game().accepted_links(), 0);
    EXPECT_EQ(servers.tr().traffic().count_received(C_PT_TR_SERVER_LIST), 1u) << "the list is not asked for again";
    EXPECT_FALSE(error_shown());
}

// --------------------------------------------------------------------- lobby

TEST_F(Errors, RefusedServiceEnterLeavesTheLobbyUsable) {
    reach_lobby_idle();
    // Only the first service enter is refused, so the second pick further down gets the standard
    // answer.
    servers.game().script().once(C_PT_SERVICE_ENTER, GameServer::error(1, 12));
    ASSERT_TRUE(game_button(30)->press());
    Outcome o;
    for (int i = 1; i <= 400; ++i) {
        frame();
        if (o.shown_at < 0 && error_shown()) o.shown_at = i;
        // The box must have been seen first. The idle state alone proves nothing, since the lobby
        // was idle when the button was pressed.
        if (o.shown_at > 0 && lobby_state() == NETSEQ::NET_GAME_PLAY) {
            o.left_at = i;
            break;
        }
    }
    // Read after the loop, when the box is already hidden: hiding it leaves its text in place.
    EXPECT_EQ(error_text(), "Service Enter Error!!\nPrease Check Your Network\nand Restart application!!");
    ASSERT_GT(o.left_at, 0) << "state " << lobby_state();
    EXPECT_NEAR(o.left_at - o.shown_at, 180, 2);
    EXPECT_FALSE(error_shown());
    EXPECT_EQ(pub_static::get_hit_machine_info, 1);
    // A pick disables all the game buttons, so both the pressed button and one that was not
    // pressed are checked, along with the logout button and the scroll view.
    EXPECT_TRUE(game_button(30)->interactable);
    EXPECT_TRUE(game_button(0)->interactable);
    EXPECT_TRUE(engine::find("Canvas/Button_Logout")->get<engine::Button>()->interactable);
    EXPECT_TRUE(engine::find("GAME_SELECT/Select_View")->get<engine::ScrollView>()->enabled());

    // And the next pick goes through.
    ASSERT_TRUE(game_button(31)->press());
    ASSERT_GT(until_scene("To_game", 200), 0);
    // Button 31 is sent as service code 36, so the record seen is that of the second pick and not
    // of button 30.
    EXPECT_EQ(servers.game().traffic().last_received(C_PT_SERVICE_ENTER)->number("usServiceCode"), 36);
}

TEST_F(Errors, PickCutShortByAWarningLeavesTheLobbyUsable) {
    struct Case {
        const char* name;
        uint16_t number;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"lobby information warning", 28, "Lobby Info Error!!\nPrease Check Network"},
        {"user information warning", 15, "User Info Error!!\nPrease Check Network"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        reach_lobby_idle();
        // The warning takes the place of the answer to the service enter. It is about another
        // request, yet the pick must not stay open because of it.
        servers.game().script().once(C_PT_SERVICE_ENTER, GameServer::error(1, c.number));
        ASSERT_TRUE(game_button(6)->press());
        ASSERT_GT(run_until([&] { return error_shown() && error_text() == c.text; }, 60), 0);
        // While the box is shown the pick still counts as running and its button stays disabled.
        // The release comes with the return to idle, checked below.
        EXPECT_FALSE(game_button(6)->interactable);
        ASSERT_GT(run_until([] { return !error_shown() && lobby_state() == NETSEQ::NET_GAME_PLAY; }, 300), 0)
            << "state " << lobby_state();
        EXPECT_TRUE(game_button(6)->interactable);
        EXPECT_TRUE(engine::find("Canvas/Button_Logout")->get<engine::Button>()->interactable);
        EXPECT_TRUE(engine::find("GAME_SELECT/Select_View")->get<engine::ScrollView>()->enabled());
        ASSERT_TRUE(game_button(7)->press());
        ASSERT_GT(until_scene("To_game", 200), 0);
        // Button 7 gives code 12. The last record is read, because the pick that was cut short had
        // sent a service enter of its own.
        EXPECT_EQ(servers.game().traffic().last_received(C_PT_SERVICE_ENTER)->number("usServiceCode"), 12);
    }
}

struct LobbyCase {
    const char* name;
    // Pushes a record that answers no request, once the lobby has become idle.
    std::function<void(loopback::LoopbackServers&)> act;  // while idle
    std::string text;
    bool leaves;  // to the login after 180 frames; else back to idle
    std::function<void(loopback::LoopbackServers&)> check;
};

TEST_F(Errors, LobbyErrorRecordsWhileIdle) {
    const std::vector<LobbyCase> cases = {
        {"lobby information warning", [](auto& s) { s.game().push(GameServer::error(1, 28)); },
         "Lobby Info Error!!\nPrease Check Network", false, nullptr},
        {"user information warning asks again", [](auto& s) { s.game().push(GameServer::error(1, 15)); },
         "User Info Error!!\nPrease Check Network", false,
         [](auto& s) { EXPECT_EQ(s.game().traffic().count_received(C_PT_USER_INFO), 2u); }},
        {"collect warning asks again", [](auto& s) { s.game().push(GameServer::error(1, 24)); },
         "Collect Error!!\nPrease Colloct again.", false,
         [](auto& s) { EXPECT_EQ(s.game().traffic().count_received(C_PT_USER_INFO), 2u); }},
        {"already logged in", [](auto& s) { s.game().push(GameServer::error(1, 2)); },
         "User Already Logined Error!!\nPrease Check Your Login\nand Restart application!!", true, nullptr},
        {"server information", [](auto& s) { s.game().push(GameServer::error(1, 27)); },
         "Server Info Error!!\nPrease Check Network\nand Restart application!!", true, nullptr},
        {"unknown number", [](auto& s) { s.game().push(GameServer::error(1, 7)); }, kNetworkText, true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        reach_lobby_idle();
        c.act(servers);
        Outcome o;
        for (int i = 1; i <= 500 && o.left_at < 0; ++i) {
            frame();
            if (o.shown_at < 0 && error_shown() && error_text() == c.text) o.shown_at = i;
            // When the lobby stays, the box must have been shown before idle counts as the end.
            // The lobby is idle already when the record is pushed, so without that condition the
            // loop could stop on its first frame.
            bool done = c.leaves ? engine::same_scene_name(scene(), "To_login")
                                 : (o.shown_at > 0 && lobby_state() == NETSEQ::NET_GAME_PLAY);
            if (done) o.left_at = i;
        }
        ASSERT_GT(o.shown_at, 0) << "box text \"" << error_text() << "\"";
        ASSERT_GT(o.left_at, 0) << "scene " << scene() << " state " << lobby_state();
        EXPECT_NEAR(o.left_at - o.shown_at, 180, 3);
        if (c.leaves) {
            // Going back to the login closes the link. A lobby that stays hides the box and sets
            // connect_stat back to 0.
            EXPECT_FALSE(pub_static::NetWork.m_bSocketReady);
        } else {
            EXPECT_FALSE(error_shown());
            EXPECT_EQ(pub_static::connect_stat, 0);
        }
        // Where the user information is asked for again the count is 2: one request from entering
        // the lobby and one caused by the warning.
        if (c.check) c.check(servers);
    }
}

TEST_F(Errors, SkillEndAnswerReturnsToIdle) {
    reach_lobby_idle();
    // The 500 in the answer has to appear as the prize, which is how the next wait knows that the
    // record was handled.
    ST_S_PT_GAME_START r{};
    r.i64WinCash = 500;
    servers.game().push(Action::send(S_PT_SKILL_END, marshal::StructToByte(r)));
    ASSERT_GT(run_until([] { return pub_static::playstr.prize == 500; }, 20), 0);
    run(1);
    EXPECT_EQ(lobby_state(), NETSEQ::NET_GAME_PLAY);
    // An idle state that accepts no pick would be of no use, so the way into a game is tried as
    // well.
    ASSERT_TRUE(game_button(2)->press());
    EXPECT_GT(until_scene("To_game", 200), 0);
}

// Each case leaves one step of the lobby's road unanswered. All four waits last 1200 frames, four
// times those of the server selection, and end in the login.
TEST_F(Errors, LobbyWaitsGiveUpAfter1200Frames) {
    struct Case {
        const char* name;
        uint32_t code;
        std::string text;
        bool pick;
    };
    const std::vector<Case> cases = {
        {"connect answer", C_PT_CONNECT, kNetworkText, false},
        {"channel enter", C_PT_CHANNEL_ENTER, kNetworkText, false},
        {"user information", C_PT_USER_INFO, "User Info Error!!\nPrease Check Network", false},
        {"service enter", C_PT_SERVICE_ENTER, "Service Enter Error!!\nPrease Check Your Network\nand Restart application!!",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        // Set before the selection opens, since the lobby sends its first requests without further
        // input.
        servers.game().script().once(c.code, Action::stall());
        open("severselect3d");
        ASSERT_GT(until_scene("lobby", 300), 0);
        // A service enter is sent only after a pick, so this case first needs the idle lobby.
        if (c.pick) {
            ASSERT_GT(run_until([] { return lobby_state() == NETSEQ::NET_GAME_PLAY; }, 100), 0);
            ASSERT_TRUE(game_button(4)->press());
        }
        Outcome o = run_to("To_login", c.text, 1600);
        ASSERT_GT(o.shown_at, 0) << "box text \"" << error_text() << "\" state " << lobby_state();
        // The frames are counted from the lobby's opening or from the pick, which is not exactly
        // where the wait begins, so the range has some room on both sides of 1200.
        EXPECT_GE(o.shown_at, 1195);
        EXPECT_LE(o.shown_at, 1206);
        EXPECT_NEAR(o.left_at - o.shown_at, 180, 2);
    }
}

TEST_F(Errors, WithoutAGameServerAddressNoConnectIsTried) {
    // The lobby is opened without the selection before it, so no list has stored a server address.
    // The missing address is not reported at once: the usual wait of 1200 frames runs out first.
    open("lobby");
    Outcome o = run_to("To_login", kNetworkText, 1500);
    ASSERT_GT(o.shown_at, 0);
    EXPECT_NEAR(o.shown_at, 1200, 2);
    EXPECT_EQ(servers.game().accepted_links(), 0);
}

TEST_F(Errors, LostGameLinkGoesBackToTheLogin) {
    reach_lobby_idle();
    servers.game().close_links();
    Outcome o = run_to("To_login", kDisconnected, 400);
    ASSERT_GT(o.shown_at, 0);
    // A lost link is noticed within three frames and waits for no time-out. Its box stays for 300
    // frames, not the 180 of the error records.
    EXPECT_LE(o.shown_at, 3);
    EXPECT_NEAR(o.left_at - o.shown_at, 300, 2);
    EXPECT_FALSE(pub_static::NetWork.m_bSocketReady);
}

TEST_F(Errors, LostNetworkReconnectsWhenItComesBack) {
    reach_lobby_idle();
    engine::app().set_reachability(0);
    run(5);
    EXPECT_EQ(lobby_state(), NETSEQ::NET_LOST_CONNECT_WAIT);
    // With the 5 frames before, this is far below the 1200 frames after which the lobby gives up,
    // so it must still be waiting when the network returns.
    run(100);
    engine::app().set_reachability(1);
    ASSERT_GT(run_until([] { return lobby_state() == NETSEQ::NET_GAME_PLAY; }, 100), 0);
    EXPECT_EQ(servers.game().accepted_links(), 2) << "a fresh link";
    // The new link needs a login of its own, so a second channel enter is counted.
    EXPECT_EQ(servers.game().traffic().count_received(C_PT_CHANNEL_ENTER), 2u);
}

TEST_F(Errors, NetworkThatStaysAwayEndsInTheLogin) {
    reach_lobby_idle();
    engine::app().set_reachability(0);
    Outcome o = run_to("To_login", kNetworkText, 1600);
    ASSERT_GT(o.shown_at, 0);
    // The same limit of 1200 frames as for an unanswered request, with the frame that notices the
    // loss on top.
    EXPECT_NEAR(o.shown_at, 1201, 3);
    EXPECT_GT(o.left_at, 0);
}

TEST_F(Errors, LogoutClosesTheLinkAndOpensTheLogin) {
    reach_lobby_idle();
    // The press is queued for the next frame, so the single frame run below handles both the press
    // and the scene change.
    rt.input().add({rt.clock().frame() + 1, engine::InputAction::Kind::Press, "Canvas/Button_Logout", 1, ""});
    run(1);
    EXPECT_EQ(scene(), "To_login");
    EXPECT_FALSE(pub_static::NetWork.m_bSocketReady);
    // The client's side is closed at once, but the server needs some frames to see it.
    run(2);
    EXPECT_EQ(servers.game().closed_by_peer(), 1);
}

}  // namespace
}  // namespace shelltest
