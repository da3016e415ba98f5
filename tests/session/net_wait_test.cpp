/*
 * Drives the wait and error state machine of the scenes one frame at a time and checks on which
 * frame it acts, what it shows and which state it leaves. Each call of a step method stands for
 * one frame, so the loops count calls and no clock is involved. The tests put the machine into a
 * state, step it, and compare the calls collected by a recording view and a recording scene with
 * the expected list. Scenes differ just in the config handed to the constructor, which is why many
 * tests run one body over a table of configs. The last test also touches the global answer
 * handler, which outlives any single wait.
 */
#include "session/net_wait.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"
#include "session/enums.h"
#include "session/pub_static.h"

namespace {

// Records what a wait showed, in order, with the wait frame it happened on.
class RecordingView : public session::NetView {
public:
    // Tests compare the whole list, so an extra, missing or reordered call fails them; some clear
    // it between phases.
    std::vector<std::string> calls;
    void show_connecting() override { calls.push_back("connecting on"); }
    void hide_connecting() override { calls.push_back("connecting off"); }
    // Both arguments go into the text, so "error 1/99" means `sever` 1 and number 99.
    void show_error(int sever, uint16_t num) override {
        calls.push_back("error " + std::to_string(sever) + "/" + std::to_string(num));
    }
    void set_error_text(const std::string& text) override { calls.push_back("text " + text); }
    void show_error_box() override { calls.push_back("box"); }
    void hide_error() override { calls.push_back("box off"); }
};

// One row per scene; frames count from 1, the first call of wait, which leaves 0 free to mean
// "never".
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
        // Non-zero values, so that the checks for zero after giving up prove a reset and not just
        // an untouched counter.
        net.netstr.quitdly = 7;
        net.netstr.timeoutcnt = 3;
        int connecting_on = 0, gave_up = 0;
        // The cap lies above the longest limit of 1200. A wait that never ends leaves `gave_up` at
        // 0 and fails the check below instead of hanging the test.
        for (int frame = 1; frame <= 2000 && gave_up == 0; ++frame) {
            size_t before = view.calls.size();
            bool done = net.wait(99);
            // The size check makes just a new call count. Without it, "connecting on" would stay
            // the last entry and `connecting_on` would move on with every later frame.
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

// The limit has to be tested as "reached or passed": with the timer at 5000 and the login limit at
// 1200, a test for equality would never match and the wait would go on.
TEST(NetWait, AWaitEnteredPastItsLimitStillEnds) {
    RecordingView view;
    session::NetWait net(session::NetWaitConfig::login(), view);
    net.go(2);
    net.netstr.waittimer = 5000;
    EXPECT_TRUE(net.wait(99));
    EXPECT_EQ(net.seq(), 999);
}

// Walks through both pauses. The warning pause hides the box on its 180th call and leaves the
// state alone, while the error road first moves from 99 to 999 in one call and then runs a pause
// of the same length. Both put `quitdly` back to 0, so the next pause starts from the beginning.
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
        // The inner block ends this capture before the game scene's capture is opened further
        // down.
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

// For a pause of 120, call 1 gives `first`, calls 2 to 119 give `running` and call 120 gives
// `done`; index 118 is therefore the last running frame. `pause` leaves the counter at 120, so
// resetting it is up to its caller.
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

// The first argument of `watchdog` tells whether the link is up, the second whether the network
// is. A lost network leads to state 33 and a lost link to 35. Both are among the off states, so
// the watchdog does not start the same road again on each following frame.
TEST(NetWait, WatchdogActsOutsideItsOffStates) {
    using W = session::NetWait::Watch;
    struct Case {
        const char* scene;
        session::NetWaitConfig config;
        // States in which the watchdog must stay quiet even with link and network both gone; the
        // game has 31 as well.
        std::vector<int> off;
        const char* text;
        // False for server selection, which shows no connecting image in its waits and so has none
        // to hide.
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
            // A fresh view and wait for each state, so that nothing carries over from the one
            // before.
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
        // Losing the network changes the state without showing anything; the box belongs to the
        // lost link.
        EXPECT_TRUE(view.calls.empty());

        // Leaves 33 first, since the watchdog is off there and would not report the lost link.
        net.go(20);
        net.netstr.quitdly = 44;
        EXPECT_EQ(net.watchdog(false, true), W::disconnected);
        EXPECT_EQ(net.seq(), 35);
        EXPECT_EQ(net.netstr.quitdly, 0);
        // The prefix is made a std::string because two C strings can't be joined with +.
        std::vector<std::string> expect = {std::string("text ") + c.text, "box"};
        if (c.hides_connecting) expect.push_back("connecting off");
        EXPECT_EQ(view.calls, expect);
    }
}

// With the third argument false the game is busy: a loss is logged but the state stays at 25, and
// a lost link is held back in the same way. Seeing the network up again arms the log line for the
// next loss. Once the argument is true, the loss that is still there leads to 33.
TEST(NetWait, GameWatchdogWaitsForIdleAndLogsOncePerLoss) {
    using W = session::NetWait::Watch;
    RecordingView view;
    session::NetWait net(session::NetWaitConfig::game(), view);
    net.go(25);
    engine::LogCapture log;
    EXPECT_EQ(net.watchdog(true, false, false), W::quiet);
    EXPECT_EQ(net.watchdog(true, false, false), W::quiet);
    EXPECT_EQ(log.count("connecting lost."), 1u) << "one line per loss, not per frame";
    EXPECT_EQ(net.watchdog(true, true, false), W::quiet);
    EXPECT_EQ(net.watchdog(true, false, false), W::quiet);
    EXPECT_EQ(log.count("connecting lost."), 2u) << "a new loss is logged again";
    EXPECT_EQ(net.watchdog(false, true, false), W::quiet);
    EXPECT_EQ(net.seq(), 25);
    EXPECT_EQ(net.watchdog(true, false, true), W::network_lost);
    EXPECT_EQ(net.seq(), 33);
}

// A returned network is acted on in the same call and leads to 32. Otherwise the step keeps 33 for
// 299 calls and gives up on the 300th, the same limit as the other waits of server selection.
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

// Records where the shared roads handed back to the scene.
class RecordingScene : public session::NetScene {
public:
    // The callbacks just record and never change the state, so the state a test finds after a road
    // was set by NetWait itself.
    std::vector<std::string> calls;
    void error_road_over() override { calls.push_back("error road over"); }
    void warning_over(uint16_t number) override { calls.push_back("warning over " + std::to_string(number)); }
    void link_lost_shown() override { calls.push_back("link lost shown"); }
    void link_lost_over() override { calls.push_back("link lost over"); }
};

ST_S_PT_ERROR error_of(uint16_t code, uint16_t number) {
    ST_S_PT_ERROR rec{};
    rec.usError_code = code;
    rec.usError_number = number;
    return rec;
}

// The same number can lead to different places: 12 goes to 28 in the lobby but to 999 in the game.
// A number outside the scene's table is shown as 99, and where it leads also depends on the scene:
// login goes straight to 999, the others to 99.
TEST(NetWait, ErrorRecordsTakeTheRoadOfTheScenesTable) {
    struct Case {
        const char* scene;
        session::NetWaitConfig config;
        uint16_t number;
        std::string shown;
        int32_t next;
    };
    const std::vector<Case> cases = {
        {"login", session::NetWaitConfig::login(), 1, "error 0/1", 999},
        {"login", session::NetWaitConfig::login(), 3, "error 0/3", 999},
        {"login", session::NetWaitConfig::login(), 5, "error 0/99", 999},
        {"server select", session::NetWaitConfig::server_select(), 3, "error 0/3", 999},
        {"server select", session::NetWaitConfig::server_select(), 6, "error 0/6", 98},
        {"server select", session::NetWaitConfig::server_select(), 9, "error 0/99", 99},
        {"lobby", session::NetWaitConfig::lobby(), 27, "error 1/27", 999},
        {"lobby", session::NetWaitConfig::lobby(), 12, "error 1/12", 28},
        {"lobby", session::NetWaitConfig::lobby(), 24, "error 1/24", 98},
        {"lobby", session::NetWaitConfig::lobby(), 17, "error 0/99", 99},
        {"game", session::NetWaitConfig::game(), 12, "error 1/12", 999},
        {"game", session::NetWaitConfig::game(), 17, "error 1/17", 98},
        {"game", session::NetWaitConfig::game(), 3, "error 1/99", 99},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " error " + std::to_string(c.number));
        RecordingView view;
        session::NetWait net(c.config, view);
        net.go(20);
        net.netstr.quitdly = 9;
        EXPECT_TRUE(net.error_record(error_of(1, c.number)));
        EXPECT_EQ(view.calls, std::vector<std::string>{c.shown});
        EXPECT_EQ(net.seq(), c.next);
        EXPECT_EQ(net.netstr.quitdly, 0);
        // The number as received is kept even when the box shows 99; login error 5 shows "error
        // 0/99" and still reports 5.
        EXPECT_EQ(net.error_number(), c.number);
    }
    // A record of another error code only restarts the pause.
    RecordingView view;
    session::NetWait net(session::NetWaitConfig::lobby(), view);
    net.go(27);
    net.netstr.quitdly = 9;
    EXPECT_FALSE(net.error_record(error_of(2, 1)));
    EXPECT_TRUE(view.calls.empty());
    EXPECT_EQ(net.seq(), 27);
    // The counter is cleared for any record, before or apart from the choice of a road, though
    // state and view stay as they were.
    EXPECT_EQ(net.netstr.quitdly, 0);
}

// A road is silent towards the scene until its last frame, which makes exactly one callback. A
// warning passes its number on, and NetWait then sets the state to retry from; an error road stays
// in NET_ERROR_QUIT and leaves the rest to the scene.
TEST(NetWait, SharedRoadsEndWhereTheSceneSays) {
    struct Case {
        const char* name;
        session::NetWaitConfig config;
        uint16_t error;     // the road taken first
        // 180 for a road that starts in its pause. The unknown lobby error takes 181, as state 99
        // uses one frame to move on to the error pause.
        int frames;         // frames of its pause
        int32_t then;       // the state after it
        std::vector<std::string> scene_calls;
    };
    const std::vector<Case> cases = {
        {"selection list warning asks for the list again", session::NetWaitConfig::server_select(), 5, 180,
         NETSEQ::NET_GET_SERVER_INFO, {"warning over 5"}},
        {"lobby information warning goes back to idle", session::NetWaitConfig::lobby(), 28, 180,
         NETSEQ::NET_GAME_PLAY, {"warning over 28"}},
        {"game warning enters again", session::NetWaitConfig::game(), 25, 180, NETSEQ::NET_GET_USER_INFO,
         {"warning over 25"}},
        {"login error ends the attempt", session::NetWaitConfig::login(), 3, 180, NETSEQ::NET_ERROR_QUIT,
         {"error road over"}},
        {"lobby unknown error goes on to the error pause", session::NetWaitConfig::lobby(), 40, 181,
         NETSEQ::NET_ERROR_QUIT, {"error road over"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingView view;
        RecordingScene scene;
        session::NetWait net(c.config, view);
        net.take_error_road(c.error);
        net.netstr.waittimer = 77;
        // Steps through all frames but the last, so a callback that comes early is reported with
        // its frame.
        for (int i = 1; i < c.frames; ++i) {
            ASSERT_TRUE(net.step(scene));
            ASSERT_TRUE(scene.calls.empty()) << i;
        }
        ASSERT_TRUE(net.step(scene));
        EXPECT_EQ(scene.calls, c.scene_calls);
        EXPECT_EQ(net.seq(), c.then);
        // The timer is checked just for roads that lead back into the scene, where a leftover 77
        // would shorten the next wait.
        if (c.then != NETSEQ::NET_ERROR_QUIT) {
            EXPECT_EQ(net.netstr.waittimer, 0);
        }
    }
}

// The lost-link road takes 300 frames and calls the scene twice: once when the box has been up for
// its time, and once on the last frame.
TEST(NetWait, LostLinkAndRetryAreSharedToo) {
    RecordingView view;
    RecordingScene scene;
    session::NetWait net(session::NetWaitConfig::lobby(), view);
    net.go(NETSEQ::NET_GAME_PLAY);
    ASSERT_EQ(net.watchdog(false, true), session::NetWait::Watch::disconnected);
    // Drops the text and box calls made by the watchdog, so the later comparison covers the road
    // alone.
    view.calls.clear();
    for (int i = 1; i < 300; ++i) ASSERT_TRUE(net.step(scene));
    EXPECT_EQ(scene.calls, std::vector<std::string>{"link lost shown"});
    ASSERT_TRUE(net.step(scene));
    EXPECT_EQ(scene.calls, (std::vector<std::string>{"link lost shown", "link lost over"}));
    EXPECT_EQ(view.calls, std::vector<std::string>{"box off"});

    // A retry shows the connecting image only where the scene has one.
    net.go(NETSEQ::NET_CONNECT_RETRY);
    ASSERT_TRUE(net.step(scene));
    EXPECT_EQ(net.seq(), NETSEQ::NET_CONNET_TRY);
    EXPECT_EQ(view.calls.back(), "connecting on");
    RecordingView quiet;
    session::NetWait selection(session::NetWaitConfig::server_select(), quiet);
    selection.go(NETSEQ::NET_CONNECT_RETRY);
    ASSERT_TRUE(selection.step(scene));
    EXPECT_EQ(selection.seq(), NETSEQ::NET_CONNET_TRY);
    EXPECT_TRUE(quiet.calls.empty());

    // The scene's own states are left to it.
    for (int32_t own : {0, 3, 5, 27, 28, 31}) {
        net.go(own);
        // False tells the caller that the state was not handled here and that the scene has to run
        // it; the state is left untouched.
        EXPECT_FALSE(net.step(scene)) << own;
        EXPECT_EQ(net.seq(), own);
    }
}

// Dropping starts with the call of `wait` that gives up, lasts through 179 frames of the pause and
// ends together with the callback on the 180th. The number given to `wait` does not pick the road:
// 5 leads to a warning when the server reports it, but a time-out with 5 ends in "error road
// over".
TEST(NetWait, AnswersAreDroppedFromATimeOutToTheEndOfItsErrorRoad) {
    RecordingView view;
    RecordingScene scene;
    session::NetWait net(session::NetWaitConfig::server_select(), view);
    net.go_wait(NETSEQ::NET_WAIT_SERVER_INFO);
    EXPECT_FALSE(net.dropping_answers());
    while (!net.wait(5)) ASSERT_FALSE(net.dropping_answers());
    EXPECT_TRUE(net.dropping_answers());
    for (int i = 1; i < 180; ++i) {
        net.step(scene);
        ASSERT_TRUE(net.dropping_answers()) << i;
    }
    net.step(scene);
    EXPECT_EQ(scene.calls, std::vector<std::string>{"error road over"});
    EXPECT_FALSE(net.dropping_answers());

    // An error the server reported is no time-out: its answers still count.
    net.take_error_road(1);
    EXPECT_EQ(net.seq(), NETSEQ::NET_ERROR_QUIT);
    EXPECT_FALSE(net.dropping_answers());
    // A time-out whose road the scene leaves some other way stops dropping.
    net.give_up(99);
    EXPECT_TRUE(net.dropping_answers());
    net.go(NETSEQ::NET_CONNET_TRY);
    EXPECT_FALSE(net.dropping_answers());
}

TEST(NetWait, TheAnswerHandlerIsTheSessionsOnlyWhileItsSceneLives) {
    // A reference to the global handler, so each check sees its present value. It is emptied first
    // because an earlier test may have left one there.
    SocketResponse& held = pub_static::NetWork.onSocketResponse;
    held = nullptr;
    // Declared outside the block because the handler captures it by reference and must not outlive
    // it.
    std::vector<int> got;
    {
        RecordingView view;
        session::NetWait lobby(session::NetWaitConfig::lobby(), view);
        lobby.answer_with([&](int code, const std::vector<uint8_t>&) { got.push_back(code); });
        lobby.register_answers();
        ASSERT_TRUE(held);
        held(12, {});
        EXPECT_EQ(got, std::vector<int>{12});

        // Another scene's wait leaves it alone; its own removes it.
        session::NetWait other(session::NetWaitConfig::game(), view);
        // `other` never registered, so its call must not remove the lobby's handler; a scene that
        // closes late would otherwise cut off its successor.
        other.unregister_answers();
        EXPECT_TRUE(held);
        lobby.unregister_answers();
        EXPECT_FALSE(held);

        // A wait that goes takes its own handler along.
        {
            session::NetWait gone(session::NetWaitConfig::game(), view);
            gone.register_answers();
        }
        EXPECT_FALSE(held);
        // Registered once more so that the end of the block, which destroys `lobby`, is what has
        // to empty the handler.
        lobby.register_answers();
    }
    EXPECT_FALSE(held);
}

}  // namespace
