#include "session/net_wait.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"

namespace {

// Records what a wait showed, in order, with the wait frame it happened on.
class RecordingView : public session::NetView {
public:
    std::vector<std::string> calls;
    void show_connecting() override { calls.push_back("connecting on"); }
    void hide_connecting() override { calls.push_back("connecting off"); }
    void show_error(int sever, uint16_t num) override {
        calls.push_back("error " + std::to_string(sever) + "/" + std::to_string(num));
    }
    void set_error_text(const std::string& text) override { calls.push_back("text " + text); }
    void show_error_box() override { calls.push_back("box"); }
    void hide_error() override { calls.push_back("box off"); }
};

struct WaitCase {
    const char* scene;
    session::NetWaitConfig config;
    int connecting_frame;  // 0: never shown
    int give_up_frame;
    std::string error;     // what the box shows on giving up
};

TEST(NetWait, EachSceneShowsTheConnectingImageAndGivesUpOnItsOwnFrame) {
    const std::vector<WaitCase> cases = {
        {"login", session::NetWaitConfig::login(), 60, 1200, "error 0/99"},
        {"server select", session::NetWaitConfig::server_select(), 0, 300, "error 0/99"},
        {"lobby", session::NetWaitConfig::lobby(), 60, 1200, "error 1/99"},
        {"game", session::NetWaitConfig::game(), 120, 1200, "error 1/99"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        engine::LogCapture log;
        RecordingView view;
        session::NetWait net(c.config, view);
        net.go_wait(5);
        net.netstr.quitdly = 7;
        net.netstr.timeoutcnt = 3;
        int connecting_on = 0, gave_up = 0;
        for (int frame = 1; frame <= 2000 && gave_up == 0; ++frame) {
            size_t before = view.calls.size();
            bool done = net.wait(99);
            if (view.calls.size() > before && view.calls.back() == "connecting on") connecting_on = frame;
            if (done) gave_up = frame;
        }
        EXPECT_EQ(connecting_on, c.connecting_frame);
        EXPECT_EQ(gave_up, c.give_up_frame);
        EXPECT_EQ(view.calls.back(), c.error);
        EXPECT_EQ(net.seq(), 999);
        EXPECT_EQ(net.netstr.timeoutcnt, 0);
        EXPECT_EQ(net.netstr.quitdly, 0);
        // Only the game scene's loop writes the time-out count to the log.
        EXPECT_EQ(log.contains("connect timeout = 3"), std::string(c.scene) == "game");
    }
}

TEST(NetWait, AWaitEnteredPastItsLimitStillEnds) {
    RecordingView view;
    session::NetWait net(session::NetWaitConfig::login(), view);
    net.go(2);
    net.netstr.waittimer = 5000;
    EXPECT_TRUE(net.wait(99));
    EXPECT_EQ(net.seq(), 999);
}

TEST(NetWait, ErrorPausesEndOnTheir180thFrame) {
    RecordingView view;
    session::NetWait net(session::NetWaitConfig::lobby(), view);
    net.go(98);
    for (int i = 1; i < 180; ++i) ASSERT_FALSE(net.warning_step()) << i;
    EXPECT_TRUE(view.calls.empty());
    EXPECT_TRUE(net.warning_step());
    EXPECT_EQ(net.netstr.quitdly, 0);
    EXPECT_EQ(view.calls, std::vector<std::string>{"box off"});
    EXPECT_EQ(net.seq(), 98);  // the scene picks where to retry from

    net.go(99);
    {
        engine::LogCapture log;
        net.error_step();
        EXPECT_FALSE(log.contains("network error"));
    }
    EXPECT_EQ(net.seq(), 999);
    for (int i = 1; i < 180; ++i) ASSERT_FALSE(net.error_quit_step()) << i;
    EXPECT_TRUE(net.error_quit_step());
    EXPECT_EQ(net.netstr.quitdly, 0);

    session::NetWait game(session::NetWaitConfig::game(), view);
    engine::LogCapture log;
    game.error_step();
    EXPECT_TRUE(log.contains("network error"));
}

TEST(NetWait, PauseTellsItsFirstAndLastFrame) {
    RecordingView view;
    session::NetWait net(session::NetWaitConfig::login(), view);
    std::vector<session::NetWait::Pause> seen;
    for (int i = 0; i < 120; ++i) seen.push_back(net.pause(120));
    EXPECT_EQ(seen.front(), session::NetWait::Pause::first);
    EXPECT_EQ(seen[1], session::NetWait::Pause::running);
    EXPECT_EQ(seen[118], session::NetWait::Pause::running);
    EXPECT_EQ(seen.back(), session::NetWait::Pause::done);
    EXPECT_EQ(net.netstr.quitdly, 120);
}

TEST(NetWait, WatchdogActsOutsideItsOffStates) {
    using W = session::NetWait::Watch;
    struct Case {
        const char* scene;
        session::NetWaitConfig config;
        std::vector<int> off;
        const char* text;
        bool hides_connecting;
    };
    const std::vector<Case> cases = {
        {"server select", session::NetWaitConfig::server_select(), {0, 1, 33, 35, 999},
         "The server has been disconnected\n QUIT THE APPLICATION...", false},
        {"lobby", session::NetWaitConfig::lobby(), {0, 1, 33, 35, 999},
         "The server has been disconnected\n QUIT THE APPLICATION...", true},
        {"game", session::NetWaitConfig::game(), {0, 1, 31, 33, 35, 999},
         "The server has been disconnected\n Quit the game", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        for (int state : c.off) {
            RecordingView view;
            session::NetWait net(c.config, view);
            net.go(state);
            EXPECT_EQ(net.watchdog(false, false), W::quiet) << state;
            EXPECT_EQ(net.seq(), state);
        }
        RecordingView view;
        session::NetWait net(c.config, view);
        net.go(27);
        EXPECT_EQ(net.watchdog(true, true), W::quiet);
        EXPECT_EQ(net.watchdog(true, false), W::network_lost);
        EXPECT_EQ(net.seq(), 33);
        EXPECT_TRUE(view.calls.empty());

        net.go(20);
        net.netstr.quitdly = 44;
        EXPECT_EQ(net.watchdog(false, true), W::disconnected);
        EXPECT_EQ(net.seq(), 35);
        EXPECT_EQ(net.netstr.quitdly, 0);
        std::vector<std::string> expect = {std::string("text ") + c.text, "box"};
        if (c.hides_connecting) expect.push_back("connecting off");
        EXPECT_EQ(view.calls, expect);
    }
}

TEST(NetWait, GameWatchdogWaitsForIdleButLogsEveryLostFrame) {
    using W = session::NetWait::Watch;
    RecordingView view;
    session::NetWait net(session::NetWaitConfig::game(), view);
    net.go(25);
    engine::LogCapture log;
    EXPECT_EQ(net.watchdog(true, false, false), W::quiet);
    EXPECT_EQ(net.watchdog(true, false, false), W::quiet);
    EXPECT_EQ(log.count("connecting lost."), 2u);
    EXPECT_EQ(net.watchdog(false, true, false), W::quiet);
    EXPECT_EQ(net.seq(), 25);
    EXPECT_EQ(net.watchdog(true, false, true), W::network_lost);
    EXPECT_EQ(net.seq(), 33);
}

TEST(NetWait, LostConnectRetriesWhenTheNetworkIsBackOrTimesOut) {
    RecordingView view;
    session::NetWait net(session::NetWaitConfig::server_select(), view);
    net.go_wait(33);
    net.lost_connect_step(true);
    EXPECT_EQ(net.seq(), 32);

    net.go_wait(33);
    for (int i = 1; i < 300; ++i) net.lost_connect_step(false);
    EXPECT_EQ(net.seq(), 33);
    net.lost_connect_step(false);
    EXPECT_EQ(net.seq(), 999);
    EXPECT_EQ(view.calls.back(), "error 0/99");
}

}  // namespace
