// The login scene against the loopback login server: refusals, errors,
// time-outs, the version check, pings and the demo road, in strict mode.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "session/enums.h"
#include "session/protocol.h"
#include "shell/login3d.h"
#include "shell_run.h"

namespace {

using loopback::Action;
using loopback::TrServer;
using shelltest::ShellRun;

// Both texts serve more than one case: an error record from the server and a time-out end in the
// same words. They are compared whole, line breaks included.
constexpr const char* kNetworkText = "Network Error!!\nPlease Check Your Network\nand Restart application!!";
constexpr const char* kChannelText = "Channel Enter Error!!\nPlease Check Your Network\nand Restart application!!";

// Each test begins one frame into the login scene. Input is scheduled with press() for a coming
// frame and takes effect when run() gets there, so durations are measured as differences of now().
class LoginScene : public ShellRun {
protected:
    void SetUp() override {
        ShellRun::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so without this
        // check the login would be opened on a half-built fixture.
        if (HasFatalFailure()) return;
        open_login();
        run(1);
    }
    // Looks the controller up on each call, so the result is right even after the scene has been
    // opened again. If it is missing, the test fails but still gets a valid object, the static
    // one, instead of a null reference.
    login3d& ctrl() {
        static login3d none;
        auto* obj = engine::try_find("SCRIPT_");
        auto* c = obj ? obj->try_get<login3d>() : nullptr;
        EXPECT_NE(c, nullptr);
        return c ? *c : none;
    }
    // The state of the network exchange, compared with the NETSEQ values. It is a different
    // counter from ScStr.seq, which one test reads beside it.
    int seq() { return ctrl().netstr().seq; }
    // Login, the ID on the pad, Enter; runs until Enter has been taken.
    void enter_id(const std::string& digits) {
        // One press a frame, beginning with the next. From frame 100 with eight digits, the login
        // button falls on 101, the keys on 102 to 109 and Enter on 110, so run() gets 10 frames.
        int64_t at = now() + 1;
        press(at++, "Canvas/Button_login");
        for (char d : digits) press(at++, "Canvas/LOGIN_PAD/key_" + std::string(1, d));
        press(at, "Canvas/LOGIN_PAD/Button_enter");
        run(static_cast<int>(at - now()));
    }
    // Gives up with false after max frames. Callers wrap it in ASSERT_TRUE because the frame
    // counts that follow mean nothing if the state was not reached.
    bool run_until_seq(int state, int max = 3000) {
        return run_until([&] { return seq() == state; }, max);
    }
};

TEST_F(LoginScene, KeyPadEditsTheIdAndEnablesEnterFromSixDigits) {
    int64_t at = now() + 1;
    press(at, "Canvas/Button_login");
    run(2);
    EXPECT_TRUE(shown("Canvas/LOGIN_PAD"));
    EXPECT_EQ(text_of("Canvas/message_txt"), "Input FIN Number");
    auto& c = ctrl();
    // The keys from here on are direct calls, not scheduled presses, so several fit between two
    // frames. The ID changes at once, while the Enter button is checked after a further frame.
    c.OnClick_KeyNumber(login3d::kKeyBackspace);  // on an empty ID: only the click
    EXPECT_EQ(pub_static::loginstr.ID, "");
    for (int k : {1, 2, 3, 4, 5}) c.OnClick_KeyNumber(k);
    run(1);
    EXPECT_FALSE(c.Button_enter->interactable);
    c.OnClick_KeyNumber(6);
    run(1);
    EXPECT_TRUE(c.Button_enter->interactable);
    // Six digits are there already, so eleven more make 17 keys: the ID ends as 123456 and ten
    // nines.
    for (int i = 0; i < 11; ++i) c.OnClick_KeyNumber(9);
    EXPECT_EQ(pub_static::loginstr.ID, "1234569999999999");  // 16 digits: the 17th is ignored
    c.OnClick_KeyNumber(login3d::kKeyBackspace);
    EXPECT_EQ(pub_static::loginstr.ID, "123456999999999");
    c.OnClick_KeyNumber(login3d::kKeyClear);
    EXPECT_EQ(pub_static::loginstr.ID, "");
    run(1);
    EXPECT_FALSE(c.Button_enter->interactable);

    // Cancel slides the pad back and hides it.
    press(now() + 1, "Canvas/LOGIN_PAD/Button_cancel");
    // The slide takes a number of frames that does not matter here, so the test sets a limit of
    // 120 and no exact count.
    ASSERT_TRUE(run_until([&] { return !shown("Canvas/LOGIN_PAD"); }, 120));
    EXPECT_EQ(text_of("Canvas/message_txt"), "Please Login");
    EXPECT_TRUE(c.Button_login->interactable);
}

TEST_F(LoginScene, AlreadyLoggedInShowsItsTextFor300FramesThenSendsTheForcedLogout) {
    // The refusal holds for one login request, which lets the second login below get the normal
    // answer. The 4321 given here must come back in the forced logout's iUserPid.
    servers_.tr().script().once(C_PT_TR_CHANNEL_ENTER, TrServer::refuse(1000, 4321));
    enter_id("55556666");
    ASSERT_TRUE(run_until_seq(NETSEQ::NET_ALREADY_LOGIN, 200));
    const int64_t arrived = now();
    EXPECT_TRUE(shown("Canvas/ERROR_BOX"));
    EXPECT_EQ(text_of("Canvas/ERROR_BOX/error_txt"),
              "Sorry You are already logined.\n\nPrease check your login.\nand Login again.");
    // The arrival frame is the box's first, so after 298 more it is in its 299th and nothing may
    // have changed yet. The next frame ends it, at a difference of 299.
    run(298);
    EXPECT_EQ(seq(), NETSEQ::NET_ALREADY_LOGIN);
    EXPECT_TRUE(shown("Canvas/ERROR_BOX"));
    EXPECT_EQ(servers_.tr().traffic().count_received(C_PT_TR_USER_FORCEFUL_LOGOUT), 0u);
    run(1);  // the box's 300th frame
    EXPECT_EQ(now() - arrived, 299);
    EXPECT_EQ(seq(), NETSEQ::NET_LOGIN_PLAY);
    EXPECT_FALSE(shown("Canvas/ERROR_BOX"));
    EXPECT_FALSE(pub_static::NetWork.m_bSocketReady);
    EXPECT_EQ(pub_static::loginstr.ID, "");
    // The client has closed its link and cleared the ID by now. These frames let the server take
    // in the logout, which must still carry the ID that was typed.
    run(2);
    const auto logout = servers_.tr().traffic().received(C_PT_TR_USER_FORCEFUL_LOGOUT);
    ASSERT_EQ(logout.size(), 1u);
    EXPECT_EQ(logout[0].field("wszUserID"), "55556666");
    EXPECT_EQ(logout[0].number("iUserPid"), 4321);
    EXPECT_EQ(logout[0].number("iProtocalVersion"), 1013);

    // The player logs in again: a fresh link, and this time the login passes.
    enter_id("55556666");
    ASSERT_TRUE(run_until_scene("To_severselect", 200));
    // One link for each login: the forced logout went out on the first and opened none of its own.
    EXPECT_EQ(servers_.tr().accepted_links(), 2);
}

TEST_F(LoginScene, WrongIdShowsItsTextFor120FramesAndKeepsThePadOpen) {
    servers_.tr().script().once(C_PT_TR_CHANNEL_ENTER, TrServer::refuse(2));
    enter_id("11112222");
    ASSERT_TRUE(run_until_seq(NETSEQ::NET_WRONG_ID_PW, 200));
    const int64_t arrived = now();
    EXPECT_TRUE(shown("Canvas/ERROR_BOX"));
    EXPECT_EQ(text_of("Canvas/ERROR_BOX/error_txt"), "Wrong ID or PASSWORD.\n\nPlease chek your ID or Passworld.");
    ASSERT_TRUE(run_until_seq(NETSEQ::NET_LOGIN_PLAY, 200));
    // 120 frames with the arrival frame counted as the first, hence a difference of 119.
    EXPECT_EQ(now() - arrived, 119);
    EXPECT_FALSE(shown("Canvas/ERROR_BOX"));
    // The scene's own step stays at 1 with the pad open and the ID empty, so the player can type
    // again without pressing the login button.
    EXPECT_EQ(ctrl().ScStr.seq, 1);
    EXPECT_TRUE(shown("Canvas/LOGIN_PAD"));
    EXPECT_EQ(pub_static::loginstr.ID, "");
    EXPECT_FALSE(pub_static::NetWork.m_bSocketReady);
    EXPECT_EQ(servers_.tr().traffic().count_received(C_PT_TR_USER_FORCEFUL_LOGOUT), 0u);
}

TEST_F(LoginScene, AnAnswerBeforeTheRequestIsActedOnAllTheSame) {
    // A refusal in place of the connect answer: the scene waits in state 2,
    // takes the refusal as it comes and never sends the login request.
    servers_.tr().script().once(C_PT_TR_CONNECT, TrServer::refuse(2));
    enter_id("13131313");
    ASSERT_TRUE(run_until_seq(NETSEQ::NET_WRONG_ID_PW, 100));
    EXPECT_EQ(text_of("Canvas/ERROR_BOX/error_txt"), "Wrong ID or PASSWORD.\n\nPlease chek your ID or Passworld.");
    // From here the refusal runs the same course as one that answers the login request: box,
    // return to the idle state, closed link.
    ASSERT_TRUE(run_until_seq(NETSEQ::NET_LOGIN_PLAY, 200));
    EXPECT_EQ(servers_.tr().traffic().count_received(C_PT_TR_CHANNEL_ENTER), 0u);
    EXPECT_FALSE(pub_static::NetWork.m_bSocketReady);
}

TEST_F(LoginScene, SuccessSendsItsDisconnectOnceWhateverTheFramesBeforeTheSceneChange) {
    auto& c = ctrl();
    // The success state is set by hand, with no server involved, so that the steps after it can be
    // counted in isolation.
    c.netstr().seq = NETSEQ::NET_SUCCESS_ID_PW;
    const uint32_t before = ClientSession::mCurrentPacketNumber();
    for (int i = 0; i < 3; ++i) c.step();  // steps of one frame: the change waits for its end
    // The packet number serves as the count of sends: three steps in the success state may raise
    // it by one. Without the guard each step would send another disconnect.
    EXPECT_EQ(ClientSession::mCurrentPacketNumber(), before + 1);
    EXPECT_TRUE(c.sceneloadsw);
    // The end of this frame carries out the scene change. The controller belongs to the login
    // scene, so c is read before it and not after.
    run(1);
    EXPECT_TRUE(in_scene("To_severselect"));
}

TEST_F(LoginScene, IdleMessageBlinks30FramesOn30FramesOff) {
    // Align on the frame before the message hides.
    ASSERT_TRUE(run_until([&] { return ctrl().msg_dly % 60 == 29; }, 61));
    std::string seen;
    for (int i = 0; i < 120; ++i) {
        run(1);
        seen += shown("Canvas/message_txt") ? '1' : '0';
    }
    // Two whole cycles of 60 frames. The sampling starts with the counter at 30 within its cycle,
    // so the hidden half comes first: 30 to 59 hidden, then 0 to 29 shown.
    EXPECT_EQ(seen, std::string(30, '0') + std::string(30, '1') + std::string(30, '0') + std::string(30, '1'));
    EXPECT_EQ(text_of("Canvas/message_txt"), "Please Login");
}

TEST_F(LoginScene, ServerErrorRecordsShowTheirTextsOrAreIgnored) {
    struct Case {
        uint16_t code, number;
        const char* text;  // nullptr: ignored
    };
    // The last case has the number 3 of the first but a different code, and is ignored: the number
    // alone does not choose the text.
    const Case cases[] = {
        {1, 3, kChannelText},
        {1, 1, "Version Error!!\nYou need game update\nand Restart application!!"},
        {1, 7, kNetworkText},
        {2, 3, nullptr},
    };
    // The cases share one visit of the scene, so each must leave the login idle and the pad closed
    // for the next enter_id().
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + "/" + std::to_string(c.number));
        servers_.tr().script().once(C_PT_TR_CHANNEL_ENTER, TrServer::error(c.code, c.number));
        enter_id("12121212");
        ASSERT_TRUE(run_until_seq(NETSEQ::NET_WAIT_ID_PW, 100));
        if (!c.text) {
            // Nothing but quitdly changes: the wait goes on to its time-out.
            run(20);
            EXPECT_EQ(seq(), NETSEQ::NET_WAIT_ID_PW);
            EXPECT_FALSE(shown("Canvas/ERROR_BOX"));
            // The limit leaves room for the 1200-frame wait. The text that follows comes from the
            // time-out, not from the ignored record.
            ASSERT_TRUE(run_until_seq(NETSEQ::NET_ERROR_QUIT, 1300));
            EXPECT_EQ(text_of("Canvas/ERROR_BOX/error_txt"), kChannelText);
        } else {
            ASSERT_TRUE(run_until_seq(NETSEQ::NET_ERROR_QUIT, 100));
            EXPECT_TRUE(shown("Canvas/ERROR_BOX"));
            EXPECT_EQ(text_of("Canvas/ERROR_BOX/error_txt"), c.text);
        }
        const int64_t shown_at = now();
        ASSERT_TRUE(run_until_seq(NETSEQ::NET_LOGIN_PLAY, 300));
        // 180 frames of the box: an answer shows it in the frame that counts
        // its first; a time-out shows it in the frame before.
        EXPECT_EQ(now() - shown_at, c.text ? 179 : 180);
        EXPECT_FALSE(shown("Canvas/ERROR_BOX"));
        EXPECT_FALSE(pub_static::NetWork.m_bSocketReady);
        EXPECT_TRUE(ctrl().Button_login->interactable);
        press(now() + 1, "Canvas/LOGIN_PAD/Button_cancel");
        run(2);
    }
}

TEST_F(LoginScene, SilentServerTimesOutAfter1200FramesInEveryWait) {
    struct Case {
        uint32_t stalled;
        int waiting_state;
        const char* text;
    };
    // The connect answer's wait has its time-out too: a server that accepts
    // and never answers cannot hold the login.
    const Case cases[] = {
        {C_PT_TR_CONNECT, NETSEQ::NET_SEND_TR_WAIT, kNetworkText},
        {C_PT_TR_CHANNEL_ENTER, NETSEQ::NET_WAIT_ID_PW, kChannelText},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stalled);
        servers_.tr().script().once(c.stalled, Action::stall());
        enter_id("34343434");
        ASSERT_TRUE(run_until_seq(c.waiting_state, 100));
        // Frame 0 of the wait is the one in which the state is first seen. The connecting image is
        // due at 60 and the error at 1200, both measured from here.
        const int64_t from = now();
        ASSERT_TRUE(run_until([&] { return shown("connect_img"); }, 100));
        EXPECT_EQ(now() - from, 60);  // the wait's 60th frame
        ASSERT_TRUE(run_until_seq(NETSEQ::NET_ERROR_QUIT, 1300));
        EXPECT_EQ(now() - from, 1200);  // its 1200th
        EXPECT_EQ(text_of("Canvas/ERROR_BOX/error_txt"), c.text);
        EXPECT_TRUE(shown("Canvas/ERROR_BOX"));
        ASSERT_TRUE(run_until_seq(NETSEQ::NET_LOGIN_PLAY, 300));
        EXPECT_FALSE(shown("connect_img"));
        EXPECT_FALSE(shown("Canvas/ERROR_BOX"));
        EXPECT_FALSE(pub_static::NetWork.m_bSocketReady);
        press(now() + 1, "Canvas/LOGIN_PAD/Button_cancel");
        run(2);
    }
}

TEST_F(LoginScene, ChannelEnterAnswerAfterTheTimeOutDoesNotLogIn) {
    // The login's answer comes 60 frames after its 1200-frame wait gave up.
    servers_.tr().script().once(C_PT_TR_CHANNEL_ENTER, Action::wait(1260).then(Action::standard()));
    // Capturing starts before the login so that the dropped answer's log line cannot be missed.
    engine::LogCapture log;
    enter_id("13131313");
    ASSERT_TRUE(run_until_seq(NETSEQ::NET_WAIT_ID_PW, 100));
    ASSERT_TRUE(run_until_seq(NETSEQ::NET_ERROR_QUIT, 1300));
    // Latches any departure from the login during the box's frames, including a change that is
    // only pending. The late answer falls about 60 frames into the 180-frame box, so this loop
    // covers its arrival.
    bool left = false;
    ASSERT_TRUE(run_until(
        [&] {
            left = left || !engine::same_scene_name(engine::scenes().current_name(), "login") ||
                   engine::scenes().pending();
            EXPECT_FALSE(left) << "state " << seq();
            return left || seq() == NETSEQ::NET_LOGIN_PLAY;
        },
        300));
    EXPECT_FALSE(left);
    EXPECT_EQ(seq(), NETSEQ::NET_LOGIN_PLAY);
    // Without this line the test could pass because the answer had not arrived yet. The log shows
    // that it came and was dropped.
    EXPECT_TRUE(log.contains("answer " + std::to_string(S_PT_TR_CHANNEL_ENTER_SUCC) + " dropped"))
        << "the answer came in time";
    EXPECT_TRUE(pub_static::loginstr.KEY.empty());
    EXPECT_FALSE(pub_static::NetWork.m_bSocketReady);
    press(now() + 1, "Canvas/LOGIN_PAD/Button_cancel");
    run(2);
}

TEST_F(LoginScene, NoServerListeningTimesOutWithTheNetworkText) {
    // With the server stopped no link comes about, and the login must end in the same text as a
    // connect request left unanswered.
    servers_.stop();
    enter_id("56565656");
    ASSERT_TRUE(run_until_seq(NETSEQ::NET_ERROR_QUIT, 1300));
    EXPECT_EQ(text_of("Canvas/ERROR_BOX/error_txt"), kNetworkText);
    ASSERT_TRUE(run_until_seq(NETSEQ::NET_LOGIN_PLAY, 300));
}

TEST_F(LoginScene, VersionMismatchClosesTheLinkAndShowsTheUpdateBox) {
    struct Case {
        int32_t server_ver, client_ver, kind;
        const char* text;
    };
    // The client's own versions are 1013 for the server protocol and 1007 for the application.
    // Kind 1 means the first differs, 2 the second and 3 both: 1020 with 1009 gives 3 and a text
    // that lists both.
    const Case cases[] = {
        {1014, 1007, 1, "TR Server version\nCurrent : Ver.1013\nNew : Ver.1014"},
        {1013, 1008, 2, "Game application version\nCurrent : Ver.1007\nNew : Ver.1008"},
        {1020, 1009, 3,
         "TR Server version\nCurrent : Ver.1013\nNew : Ver.1020\nGame application version\nCurrent : "
         "Ver.1007\nNew : Ver.1009"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        servers_.tr().script().once(C_PT_TR_CONNECT, TrServer::connect_answer(c.server_ver, c.client_ver));
        enter_id("78787878");
        ASSERT_TRUE(run_until_seq(NETSEQ::NET_VERSION_ERROR, 100));
        EXPECT_EQ(ctrl().ver_error_kind, c.kind);
        EXPECT_TRUE(shown("Canvas/UPDATE_BOX"));
        EXPECT_EQ(text_of("Canvas/UPDATE_BOX/text_txt"),
                  std::string("The new version is released!!\nPlease update now!!\n\n") + c.text);
        EXPECT_FALSE(pub_static::NetWork.m_bSocketReady);
        // Unlike the error boxes, which go after a set time, this one must still stand after 100
        // frames.
        run(100);
        EXPECT_EQ(seq(), NETSEQ::NET_VERSION_ERROR);
        EXPECT_EQ(servers_.tr().traffic().count_received(C_PT_TR_CHANNEL_ENTER), 0u);
        EXPECT_TRUE(ctrl().Button_exit->interactable);
        EXPECT_TRUE(ctrl().Button_play->interactable);
        // The next case starts on a fresh visit of the scene, which keeps the
        // session's object of the first.
        engine::GameObject* kept = pub_static::NetWorkObj.get();
        open_login();
        run(1);
        EXPECT_EQ(pub_static::NetWorkObj.get(), kept);
        // The kept object lives outside the scene's own list, so a "network" found here would be a
        // second session object made by the new visit.
        EXPECT_EQ(engine::scenes().current()->find_all("network").size(), 0u);
    }
}

TEST_F(LoginScene, PingIsAnsweredWhileWaiting) {
    // The ping comes in place of the answer and the real answer after it. Reaching the next scene
    // shows that the ping did not disturb the wait.
    servers_.tr().script().once(C_PT_TR_CHANNEL_ENTER, TrServer::ping().then(Action::standard()));
    enter_id("90909090");
    ASSERT_TRUE(run_until_scene("To_severselect", 200));
    run(3);
    const auto acks = servers_.tr().traffic().received(C_PT_TR_PING_RESPONSE);
    ASSERT_EQ(acks.size(), 1u);
    EXPECT_TRUE(acks[0].payload.empty());
}

TEST_F(LoginScene, DemoPlaysWithoutAnyTraffic) {
    // Values that the demo must overwrite: the credit goes from 5 to 10000 and the prize from 7 to
    // 0.
    pub_static::playstr.credit = 5;
    pub_static::playstr.prize = 7;
    press(now() + 1, "Canvas/Button_Play");
    ASSERT_TRUE(run_until_scene("To_severselect", 10));
    EXPECT_TRUE(pub_static::GAME_TEST_MODE);
    EXPECT_EQ(pub_static::playstr.credit, 10000u);
    EXPECT_EQ(pub_static::playstr.prize, 0u);
    EXPECT_FALSE(pub_static::playstr.game_to_lobby_sw);
    // Gives a stray connection time to reach the server before the counts are checked.
    run(10);
    EXPECT_EQ(servers_.tr().accepted_links(), 0);
    EXPECT_TRUE(servers_.tr().traffic().frames().empty());
}

TEST_F(LoginScene, CacheClearEmptiesTheBundleCacheAndExitQuits) {
    const std::filesystem::path cache = loader_->cache_dir();
    // The subfolder with a file in it makes sure that clearing removes nested content too, while
    // the cache folder itself stays.
    std::filesystem::create_directories(cache / "sub");
    std::ofstream(cache / "0123456789abcdef") << "bundle";
    std::ofstream(cache / "sub" / "x") << "x";
    press(now() + 1, "Canvas/Button_CachClear");
    run(1);
    EXPECT_TRUE(std::filesystem::exists(cache));
    EXPECT_TRUE(std::filesystem::is_empty(cache));
    // Checked before the exit button is pressed, so that the quit seen at the end can be put down
    // to that button and not to the clearing.
    EXPECT_FALSE(quit());
    press(now() + 1, "Canvas/Button_exit");
    run(1);
    EXPECT_TRUE(quit());
}

}  // namespace
