// The in-game network loop frame by frame on the in-memory game server: the
// way into play on the lobby's link, the spin request and its answer, the
// buy, the time count, the server's pushes, every error road, lost network
// and server, leaving with and without the answer, and test mode.
#include <limits>
#include <string>

#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "framework/p_gameloop.h"
#include "framework/pg_buttoncheck.h"
#include "framework/pg_buyfunc.h"
#include "framework/pg_string.h"
#include "framework/pub_com_game.h"
#include "session/answers.h"
#include "session/format.h"
#include "session/enums.h"
#include "tests/framework/bare_scene.h"

namespace fwtest {
namespace {

using loopback::Delivery;

// Runs the network loop of the bare scene one frame at a time. A test sets the globals or presses
// a panel button, queues answers on the in-memory server, and then counts frames until the state
// in netstr.seq changes. Because the expected values are exact frame counts, an added or removed
// frame in the loop or in these helpers shifts them.
class Loop : public BareScene {
protected:
    void SetUp() override {
        add_exit_scenes();
        BareScene::SetUp();
        // A fatal assertion in the base set-up returns only from that function, so without this
        // check the next lines would go on to use a def that may not be set.
        if (HasFatalFailure()) return;
        loop = def->GLOOP.get();
        panel = def->P_BUTTONF.get();
        texts = def->P_STRINGF.get();
        ASSERT_TRUE(loop && panel && texts);
    }
    static PLAY_STR& ps() { return pub_static::playstr; }
    int32_t seq() const { return loop->netstr.seq; }
    static std::string scene() { return engine::scenes().current_name(); }
    // A box that has not been created counts as not shown, so this can be asked at any time. The
    // text and connecting helpers below guard their pointers the same way.
    static bool error_shown() { return pub_static::ERROR_BOX && pub_static::ERROR_BOX->active_self(); }
    static std::string error_text() { return pub_static::error_txt ? pub_static::error_txt->text() : ""; }
    static bool connecting_shown() { return pub_static::connect_img && pub_static::connect_img->object().active_self(); }
    // Frames until `done` holds (at most `limit`); -1 when it never does.
    template <class F>
    int until(F done, int limit) {
        // The frame runs before the check, so a condition that already holds still costs one frame
        // and returns 1. Successive calls add up: 120 from one call and 1080 from the next mean
        // 1200 frames since the first began.
        for (int i = 1; i <= limit; ++i) {
            frames(1);
            if (done()) return i;
        }
        return -1;
    }
    // Into play with a credit and a bet.
    void play(uint64_t credit = 10000, int32_t level = 1) {
        // The set-up has already run the first frame, so this one completes the entry into play.
        // In later calls within a test the loop is already in play and this is just one more idle
        // frame.
        frames(1);
        ASSERT_EQ(seq(), NETSEQ::NET_GAME_PLAY);
        ps().credit = credit;
        ps().gamelevel = level;
        // Cleared last, so that the request counts in a test start from zero after the entry.
        server.clear_sent();
    }
    // Fills only the fields that the spin tests share. The time of 12 is fixed and is checked
    // later as tm_time_1; the jackpot and community wins stay 0 unless a test sets them.
    static ST_S_PT_GAME_START spin_answer(int64_t credit, int64_t win_cash, int32_t play_win) {
        ST_S_PT_GAME_START r{};
        r.i64Credit = credit;
        r.i64WinCash = win_cash;
        r.iPlayWin = play_win;
        r.iCuTime = 12;
        return r;
    }
    // Code and number get the same value. With the default delivery the record is there for the
    // next frame, which is why callers run one frame before they look at the state.
    void error_answer(uint16_t first, Delivery d = {}) {
        ST_S_PT_ERROR e{};
        e.usError_code = first;
        e.usError_number = first;
        server.answer<S_PT_ERROR>(e, d);
    }

    P_gameloop* loop = nullptr;
    PG_buttoncheck* panel = nullptr;
    PG_string* texts = nullptr;
};

TEST_F(Loop, EntersPlayOnTheLobbysLinkInTwoFrames) {
    EXPECT_EQ(seq(), NETSEQ::NET_SUCCESS_SERVICE_ENTER) << "the first frame registers the handler";
    EXPECT_TRUE(pub_static::NetWork.onSocketResponse);
    EXPECT_EQ(pub_static::connect_stat, 1);
    frames(1);
    EXPECT_EQ(seq(), NETSEQ::NET_GAME_PLAY);
    EXPECT_EQ(pub_static::connect_stat, 0);
    EXPECT_FALSE(connecting_shown());
    EXPECT_EQ(server.connections(), 1) << "no new link";
    EXPECT_TRUE(server.sent().empty()) << "no new login or service enter";
}

TEST_F(Loop, SpinRequestCarriesTheBetAndLevelAndItsAnswerTheMeters) {
    for (int32_t level : {1, 2, 3, 5, 10}) {
        // Entering play again for each level also clears the sent requests, so exactly one spin
        // request is expected per round.
        play(5000, level);
        ps().extra_bet = 5;
        panel->OnClick_Spin();
        EXPECT_EQ(seq(), NETSEQ::NET_WAIT_SPIN_INFO);
        EXPECT_EQ(ps().reelact, GSEQ::REEL_WAIT_NET);
        const auto sent = server.sent(C_PT_GAME_START);
        ASSERT_EQ(sent.size(), 1u) << level;
        const auto req = sent[0].as<C_PT_GAME_START>();
        EXPECT_EQ(req.nBet, 30);
        EXPECT_EQ(req.nLv, level);
        EXPECT_EQ(req.nSelect, 5);
        EXPECT_EQ(req.nDenom, 1);
        EXPECT_EQ(req.uspreReveal, 1);

        // The server's credit after the spin: the bet of 30 times the level, plus the extra bet of
        // 5, which is not multiplied. At level 10 that is 5000 - 300 - 5 = 4695.
        ST_S_PT_GAME_START r = spin_answer(5000 - 30 * level - 5, 2500, 100);
        r.byPSType = 2;
        r.iPSWinValue = 40;
        // The community type is split into its decimal digits: 25 becomes type 2 and subtype 5,
        // checked below.
        r.byCuType = 25;
        server.answer<S_PT_GAME_START>(r, Delivery{.after_reads = 3});
        // Three reads pass without the answer and the fourth frame takes it, so a result of 5
        // would mean that the loop spends an extra frame in the success state.
        EXPECT_EQ(until([&] { return seq() == NETSEQ::NET_GAME_PLAY; }, 10), 4)
            << "the answer's frame already moves 26 on to 27";
        EXPECT_EQ(pub_static::stgs.iPlayWin, 100);
        EXPECT_EQ(pub_static::userinfo.usCuType, 2);
        EXPECT_EQ(pub_static::userinfo.usCuSubType, 5);
        EXPECT_EQ(pub_static::userinfo.usPSType, 2);
        EXPECT_TRUE(ps().jackpot_game_sw);
        EXPECT_FLOAT_EQ(ps().tm_time_1, 12.0f);
        EXPECT_EQ(ps().credit, uint64_t(5000 - 30 * level - 5));
        EXPECT_EQ(texts->credit_txt->text(), session::compose("{0:#,##0}", int64_t(5000 - 30 * level - 5)));
        EXPECT_EQ(texts->multi_txt->text(), "x" + std::to_string(level));
        EXPECT_EQ(texts->total_bet_txt->text(), std::to_string(30 * level) + "+5");
        // The bare module counts the spin's win at once: the prize is the won money.
        EXPECT_EQ(texts->prize_txt->text(), "2,500");
        EXPECT_EQ(ps().reelact, GSEQ::REEL_READY);
    }
}

TEST_F(Loop, SpinAnswerLeavesThePrizeWithoutThisSpinsWins) {
    play(1000, 2);
    // No button is pressed here, so the reel and network states are set by hand to what a spin
    // request leaves behind. SocketResponse is then called directly, without a frame, so the prize
    // can be seen before the game module counts the win back in.
    ps().reelact = GSEQ::REEL_WAIT_NET;
    loop->netstr.seq = NETSEQ::NET_WAIT_SPIN_INFO;
    ST_S_PT_GAME_START r = spin_answer(900, 1500, 100);
    r.iPSWinValue = 50;
    r.iCuWinValue = 30;
    loop->SocketResponse(S_PT_GAME_START, session::encode<S_PT_GAME_START>(r));
    // Only the play win is multiplied by the level: 1500 - 100 x 2 - 50 - 30 = 1220. The other two
    // wins are taken off as they are.
    EXPECT_EQ(ps().prize, 1500u - 200 - 50 - 30);
    EXPECT_EQ(seq(), NETSEQ::NET_SUCCESS_SPIN);
    EXPECT_TRUE(loop->user_info_update_sw);

    // Signed and saturating: below 0 when the won money is below the wins, so
    // that the count of the win ends at the won money.
    struct Case {
        int64_t cash;
        int32_t win, level, ps_win, cu_win;
        int64_t prize;
    };
    constexpr int64_t lowest = std::numeric_limits<int64_t>::min();
    // The large rows need 64-bit products: 2,000,000,000 x 10 does not fit in 32 bits, and
    // 5,000,000,000 less that gives -15,000,000,000. The last three go past the ends of the range:
    // lowest + 10 - 5 - 5 - 5 would be 5 below the minimum and stays at it, and negative wins
    // taken off the maximum stay at the maximum.
    for (const Case c : {Case{1000, 100, 2, 0, 0, 800}, Case{100, 100, 2, 0, 0, -100}, Case{0, 0, 1, 10, 0, -10},
                         Case{30'000'000'000, 2'000'000'000, 10, 0, 0, 10'000'000'000},
                         Case{5'000'000'000, 2'000'000'000, 10, 0, 0, -15'000'000'000},
                         Case{lowest, 25, 1, 0, 0, lowest}, Case{lowest + 10, 5, 1, 5, 5, lowest},
                         Case{std::numeric_limits<int64_t>::max(), INT32_MIN, 10, INT32_MIN, INT32_MIN,
                              std::numeric_limits<int64_t>::max()}})
        EXPECT_EQ(P_gameloop::PrizeBeforeWin(c.cash, c.win, c.level, c.ps_win, c.cu_win), c.prize)
            << c.cash << " " << c.win << " x " << c.level;

    engine::LogCapture log;
    // The record is built anew, so its jackpot and community wins are 0 again. With the play win
    // of -40 taken as 0, nothing comes off the won money and the prize is the full 100.
    r = spin_answer(-5, 100, -40);
    loop->netstr.seq = NETSEQ::NET_WAIT_SPIN_INFO;  // the next request is out
    loop->SocketResponse(S_PT_GAME_START, session::encode<S_PT_GAME_START>(r));
    EXPECT_EQ(pub_static::stgs.iPlayWin, 0) << "a negative play win is taken as 0";
    EXPECT_EQ(ps().prize, 100u);
    EXPECT_EQ(ps().credit, 0u) << "meters never go negative";
    EXPECT_TRUE(log.contains("iPlayWin"));
}

TEST_F(Loop, UnansweredSpinTimesOutAndLeavesForTheLobby) {
    play();
    panel->OnClick_Spin();
    // The connecting picture appears after 120 frames, two seconds at 60 frames a second, and the
    // request is given up after 1200, twenty seconds. The second wait starts where the first
    // ended, hence the subtraction.
    EXPECT_EQ(until(connecting_shown, 200), 120);
    EXPECT_EQ(until([&] { return seq() == NETSEQ::NET_ERROR_QUIT; }, 2000), 1200 - 120);
    EXPECT_EQ(error_text(), pub_static::ErrorMassageText(1, 19));
    // The answer that comes now is dropped: the scene stays on its way out.
    server.answer<S_PT_GAME_START>(spin_answer(1, 1, 0));
    frames(1);
    EXPECT_EQ(seq(), NETSEQ::NET_ERROR_QUIT);
    EXPECT_EQ(until([] { return engine::same_scene_name(scene(), "To_lobby"); }, 400), 179)
        << "180 frames of the error pause, the first of them above";
    EXPECT_FALSE(ps().game_to_lobby_sw) << "the lobby connects afresh";
    EXPECT_FALSE(pub_static::NetWork.m_bSocketReady);
}

TEST_F(Loop, EveryErrorClassTakesItsRoad) {
    struct Case {
        uint16_t first;
        std::string text;
        int32_t state;
    };
    // Code 3 stands for the codes without a road of their own: the box shows the text of 99 and
    // the scene quits, while Error_Code keeps the 3 that the server sent. Codes 17 and 28 only
    // warn, and the game can go on.
    for (const Case& c : {Case{1, pub_static::ErrorMassageText(1, 1), NETSEQ::NET_ERROR_QUIT},
                          Case{14, pub_static::ErrorMassageText(1, 14), NETSEQ::NET_ERROR_QUIT},
                          Case{17, "NOT ENOUGH CREDITS !!", NETSEQ::NET_ERROR_WARNING},
                          Case{28, pub_static::ErrorMassageText(1, 28), NETSEQ::NET_ERROR_WARNING},
                          Case{3, pub_static::ErrorMassageText(1, 99), NETSEQ::NET_ERROR_QUIT}}) {
        // Each case starts from a fresh network state in play; otherwise the error state and
        // counters of the case before would still be in force when the next error arrives.
        loop->netstr = NetStr{};
        loop->netstr.seq = NETSEQ::NET_GAME_PLAY;
        error_answer(c.first);
        frames(1);
        EXPECT_EQ(loop->Error_Code, c.first);
        EXPECT_EQ(seq(), c.state) << c.first << " (99 goes on to 999 in the same frame)";
        EXPECT_TRUE(error_shown());
        EXPECT_EQ(error_text(), c.text) << c.first;
    }
}

TEST_F(Loop, WarningPausesThenEntersTheMachineAgain) {
    play();
    // The error arrives in the middle of a spin on purpose: the reels must be back at ready after
    // the pause, or the player could not spin again once the machine is entered.
    ps().reelact = GSEQ::REEL_SPIN;
    error_answer(17);
    frames(1);
    ASSERT_EQ(seq(), NETSEQ::NET_ERROR_WARNING);
    EXPECT_EQ(until([&] { return seq() != NETSEQ::NET_ERROR_WARNING; }, 400), 179)
        << "the answer's frame is the pause's first";
    EXPECT_FALSE(error_shown());
    EXPECT_EQ(ps().reelact, GSEQ::REEL_READY);
    // The way back repeats the last part of a login on the same link: user info is asked for, its
    // answer refreshes the meters and leads to the service enter, and the answer to that opens
    // play.
    frames(1);
    ASSERT_EQ(server.sent(C_PT_USER_INFO).size(), 1u);
    EXPECT_EQ(seq(), NETSEQ::NET_WAIT_USER_INFO);

    ST_S_PT_TR_USER_INFO ui{};
    ui.i64Credit = 777;
    ui.i64WinCash = 33;
    server.answer<S_PT_USER_INFO>(ui);
    frames(2);
    ASSERT_EQ(server.sent(C_PT_SERVICE_ENTER).size(), 1u);
    const auto enter = server.sent(C_PT_SERVICE_ENTER)[0].as<C_PT_SERVICE_ENTER>();
    EXPECT_EQ(enter.usServiceCode, pub_static::Game_Kind + 5);
    EXPECT_EQ(ps().credit, 777u);
    EXPECT_EQ(texts->credit_txt->text(), "777");
    EXPECT_TRUE(panel->Button_buy->interactable) << "the panel is reset to idle";

    ST_S_PT_SERVICE_ENTER sv{};
    sv.usPcnum = 42;
    server.answer<S_PT_SERVICE_ENTER>(sv);
    EXPECT_EQ(until([&] { return seq() == NETSEQ::NET_GAME_PLAY; }, 10), 1);
    EXPECT_EQ(pub_static::Machine_Number, 42);
    EXPECT_EQ(texts->machine_number_txt->text(), "No.42");
}

TEST_F(Loop, ServiceEnterInPlayModeFourGuardsTheLevel) {
    // The login record is static and outlives the scene, so the mode is put back at the end of the
    // test. The checks between are all non-fatal, so that line is reached even when one of them
    // fails.
    pub_static::loginstr.SeverPlayMode = 4;
    ST_S_PT_SERVICE_ENTER sv{};
    for (int i = 0; i < 30; ++i) sv.iPreRevealValue[size_t(i)] = 100 + i;
    engine::LogCapture log;
    // The level picks its entry one-based: level 3 reads index 2, which holds 102. Levels outside
    // 1-10 are pulled to the nearer end, so 0 reads index 0 (100) and 12 reads index 9 (109),
    // although the array has 30 entries. Each of the two bad levels logs one line.
    for (auto [level, winjum] : {std::pair{3, 102}, std::pair{0, 100}, std::pair{12, 109}}) {
        ps().gamelevel = level;
        loop->SocketResponse(S_PT_SERVICE_ENTER, session::encode<S_PT_SERVICE_ENTER>(sv));
        EXPECT_EQ(ps().winjum, winjum) << level;
    }
    EXPECT_EQ(log.count("outside 1-10"), 2u);
    EXPECT_EQ(pub_static::preview_info.iPreRevealValue[9], 109);
    pub_static::loginstr.SeverPlayMode = 0;
}

TEST_F(Loop, LostNetworkWaitsForIdleAndComesBack) {
    play();
    engine::LogCapture log;
    // A loss of network is acted on only while the reels are ready, so the spinning state holds it
    // back for the ten frames below.
    ps().reelact = GSEQ::REEL_SPIN;
    engine::app().set_reachability(0);
    frames(10);
    EXPECT_EQ(seq(), NETSEQ::NET_GAME_PLAY) << "nothing in the middle of a spin";
    ps().reelact = GSEQ::REEL_READY;
    frames(1);
    EXPECT_EQ(seq(), NETSEQ::NET_LOST_CONNECT_WAIT);
    frames(20);
    EXPECT_EQ(log.count("connecting lost."), 1u) << "one line per loss";
    engine::app().set_reachability(1);
    EXPECT_EQ(until([&] { return seq() == NETSEQ::NET_GAME_PLAY; }, 10), 4) << "33, 32, 0, 24, 27";
    EXPECT_FALSE(connecting_shown());

    engine::app().set_reachability(0);
    frames(1);
    ASSERT_EQ(seq(), NETSEQ::NET_LOST_CONNECT_WAIT);
    EXPECT_EQ(until([&] { return seq() == NETSEQ::NET_ERROR_QUIT; }, 1300), 1199)
        << "the frame of the loss is the wait's first";
    EXPECT_EQ(error_text(), pub_static::ErrorMassageText(1, 99));
    // After a time-out the 180 frames of the pause begin with the next frame. An error answer
    // counts its own frame as the first, which is why the warning test expects 179.
    EXPECT_EQ(until([] { return engine::same_scene_name(scene(), "To_lobby"); }, 400), 180);
}

TEST_F(Loop, LostServerShowsItsTextAndReturnsToTheLogin) {
    play();
    // The server closes the link itself, which is a different road from lost reachability: there
    // is no wait for a return, the pause lasts 300 frames instead of 180, and it ends at the
    // login, not in the lobby.
    server.hang_up();
    EXPECT_EQ(until([&] { return seq() == NETSEQ::NET_FORCED_LOGOUT; }, 5), 1);
    EXPECT_EQ(error_text(), "The server has been disconnected\n Quit the game");
    EXPECT_TRUE(error_shown());
    EXPECT_EQ(until([] { return engine::same_scene_name(scene(), "To_login"); }, 400), 299)
        << "the frame of the loss is the pause's first";
    EXPECT_FALSE(ps().game_to_lobby_sw);
}

TEST_F(Loop, LeavingWaitsForTheAnswerOrGoesWithoutIt) {
    play();
    ASSERT_TRUE(panel->Button_home->press());
    // The press only asks to leave; the request goes out in the loop's next frame.
    frames(1);
    EXPECT_EQ(seq(), NETSEQ::NET_WAIT_LEAVE);
    EXPECT_EQ(server.sent(C_PT_SERVICE_LEAVE).size(), 1u);
    server.answer<S_PT_SERVICE_LEAVE>({}, Delivery{.after_reads = 4});
    EXPECT_EQ(until([] { return engine::same_scene_name(scene(), "To_lobby"); }, 20), 5);
    EXPECT_TRUE(ps().game_to_lobby_sw) << "the lobby keeps the link";
    EXPECT_TRUE(pub_static::NetWork.m_bSocketReady);
}

TEST_F(Loop, LeavingWithoutAnAnswerGoesAfterTwentySeconds) {
    play();
    ASSERT_TRUE(panel->Button_home->press());
    frames(1);
    ASSERT_EQ(seq(), NETSEQ::NET_WAIT_LEAVE);
    EXPECT_EQ(until(connecting_shown, 200), 120);
    // The wait is the same 1200 frames as for a spin, and the scene change is seen one frame after
    // it. Unlike an unanswered spin, this still counts as a normal leave, so the lobby is told to
    // keep the link.
    EXPECT_EQ(until([] { return engine::same_scene_name(scene(), "To_lobby"); }, 1300), 1200 - 120 + 1);
    EXPECT_TRUE(ps().game_to_lobby_sw);
}

TEST_F(Loop, PushesUpdateTheGlobalState) {
    play();
    pub_static::Machine_Number = 7;
    server.answer<S_PT_TIME_COUNT_INFO>(ST_S_PT_TIME_COUNT_INFO{.iPsTime = 20});
    ST_S_PT_SYSTEM_NOTICE notice{};
    notice.wszNotice = "maintenance";
    server.answer<S_PT_SYSTEM_NOTICE>(notice);
    // This notice names machine 8 while the game sits at 7, so it must not be the one on view; the
    // next one, for machine 7, supplies the type 2 and the value 500 checked below.
    server.answer<S_PT_COMMUNITY_NOTI_EVENT_INFO>(ST_S_PT_COMMUNITY_NOTI_EVENT_INFO{1, 8, 300});
    server.answer<S_PT_COMMUNITY_NOTI_EVENT_INFO>(ST_S_PT_COMMUNITY_NOTI_EVENT_INFO{2, 7, 500});
    // Four records are queued, so four frames are enough even if a frame takes only one of them.
    frames(4);
    EXPECT_FLOAT_EQ(ps().tm_time_1, 20.0f - 0.0f) << "the time count sets the feature time";
    EXPECT_EQ(pub_static::stNotiec.wszNotice, "maintenance");
    EXPECT_TRUE(ps().B_view_sw) << "a notice for this machine is shown";
    EXPECT_EQ(ps().B_view_type, 2);
    EXPECT_EQ(ps().B_view_value, 500);

    ps().B_view_sw = false;
    ps().jackpot_game_sw = true;
    server.answer<S_PT_COMMUNITY_NOTI_EVENT_INFO>(ST_S_PT_COMMUNITY_NOTI_EVENT_INFO{3, 7, 900});
    frames(1);
    EXPECT_EQ(pub_static::stCommnotievent.iEventValue, 900) << "kept";
    EXPECT_FALSE(ps().B_view_sw) << "but not shown while a jackpot is pending";
    ps().jackpot_game_sw = false;

    // A community event starts at once, also in the middle of a spin.
    ps().reelact = GSEQ::REEL_SPIN;
    server.answer<S_PT_COMMUNITY_EVENT>(ST_S_PT_COMMUNITY_EVENT{25, 1200});
    frames(1);
    EXPECT_TRUE(ps().community_game_sw);
    EXPECT_EQ(pub_static::stCuEvent.usEvent_Type, 25);
    server.answer<S_PT_COMMUNITY_EVENT>(ST_S_PT_COMMUNITY_EVENT{31, 10});
    // The first event is ended by hand, so that a set switch after the next frame could only come
    // from the event of type 31.
    ps().community_game_sw = false;
    frames(1);
    EXPECT_FALSE(ps().community_game_sw) << "types outside 10-29 start nothing";
}

// The server grants a community event before it answers a spin that was out,
// so the spin answer's won money already holds the event's amount: the meter
// takes the uncounted part off and the show's count-up ends at the server's
// figure, not above it.
TEST_F(Loop, ASpinAnswerDuringACommunityEventCountsTheEventOnce) {
    play(1000, 1);
    ps().prize = 300;
    panel->OnClick_Spin();
    server.answer<S_PT_COMMUNITY_EVENT>(ST_S_PT_COMMUNITY_EVENT{21, 2500});
    frames(1);
    ASSERT_TRUE(ps().community_game_sw);
    // The won money of 2860 is the old prize of 300, the event's 2500 and the spin's 60. Taking
    // off the spin's win and the event's uncounted amount leaves the meter at 300.
    server.answer<S_PT_GAME_START>(spin_answer(970, 300 + 2500 + 60, 60));
    frames(1);
    EXPECT_EQ(seq(), NETSEQ::NET_GAME_PLAY);
    EXPECT_EQ(ps().prize, 300u) << "the event's amount is still to be counted";
    EXPECT_EQ(ps().reelact, GSEQ::REEL_WAIT_NET) << "the spin waits for the show";
    uint64_t counted = 0;
    ASSERT_GT(until(
                  [&] {
                      // Keeps the highest prize seen while the win is being counted, so an amount
                      // added twice would show up here even if the meter were corrected
                      // afterwards.
                      if (def->PB_CMNT_GAMEF->CmntStr.winner_sw) counted = std::max(counted, ps().prize);
                      return !ps().community_game_sw;
                  },
                  20000),
              0);
    EXPECT_EQ(counted, 300u + 2500) << "the show counts the amount once";
    // With the show over, the spin held in its waiting state can finish, and its win of 60 is
    // added on this frame.
    frames(1);
    EXPECT_EQ(ps().prize, 300u + 2500 + 60) << "then the spin's win";
}

TEST_F(Loop, FeatureTimeIsReportedOnceASecondWhileIdleOnly) {
    play();
    ps().tm_time_1 = 10;
    ps().tm_time_0 = 0;
    // Two seconds are 120 frames; the five extra leave room for the second report without coming
    // near a third.
    frames(125);
    EXPECT_EQ(server.sent(C_PT_TIME_COUNT).size(), 2u);
    EXPECT_EQ(server.sent(C_PT_TIME_COUNT)[0].as<C_PT_TIME_COUNT>().iSpendTime, -1);
    server.clear_sent();
    ps().reelact = GSEQ::REEL_SPIN;
    frames(120);
    EXPECT_TRUE(server.sent(C_PT_TIME_COUNT).empty()) << "none while spinning";
}

TEST_F(Loop, BuyAsksTheServerAndTheAnswerMovesTheMeters) {
    play();
    ps().prize = 450;
    ASSERT_TRUE(panel->Button_buy->press());
    PG_buyfunc& pad = *def->P_BUYF;
    ASSERT_GT(until([&] { return pad.BuyStr.seq == 1; }, 120), 0);
    // The prize of 450 does not cover this button's 500, so it is greyed out, while the button for
    // all still sends the 450.
    EXPECT_FALSE(pad.Button_buy_05->interactable);
    ASSERT_TRUE(pad.Button_buy_all->press());
    ASSERT_EQ(server.sent(C_PT_PCHG).size(), 1u);
    EXPECT_EQ(server.sent(C_PT_PCHG)[0].as<C_PT_PCHG>().iChargeMoney, 450u);
    EXPECT_TRUE(pub_static::buy_sw);
    frames(1);
    // State 99 is the pad waiting for its answer; state 1 is the pad open for a press.
    EXPECT_EQ(pad.BuyStr.seq, 99);
    // Closing while the answer is out: the pad slides away, the answer still counts.
    ASSERT_TRUE(pad.Button_buy_exit->press());
    ST_S_PT_PCHG r{};
    r.i64Credit = 10450;
    r.i64WinCash = 0;
    server.answer<S_PT_PCHG>(r, Delivery{.after_reads = 3});
    frames(5);
    EXPECT_FALSE(pub_static::buy_sw);
    EXPECT_EQ(ps().credit, 10450u);
    EXPECT_EQ(ps().prize, 0u);

    // "All" of more than the request's 32 bits sends the most it holds.
    ps().seq = PLAYSEQ::GAME_PLAY;
    ps().prize = 6'000'000'000ull;
    server.clear_sent();
    pad.OnClick_Buy(PG_buyfunc::kBuyAll);
    EXPECT_EQ(server.sent(C_PT_PCHG)[0].as<C_PT_PCHG>().iChargeMoney, 4'294'967'295u);
}

// Amount presses while the pad slides in send nothing; once it is open one
// press is one request, and the pad waits for its answer.
TEST_F(Loop, PressesDuringTheSlideInSendNoBuy) {
    play();
    // The prize covers both amounts pressed below, so a refused press can only be due to the slide
    // and not to a lack of money.
    ps().prize = 1200;
    ASSERT_TRUE(panel->Button_buy->press());
    PG_buyfunc& pad = *def->P_BUYF;
    int slid = 0;
    for (; slid < 120 && pad.BuyStr.seq == 0; ++slid) {
        EXPECT_FALSE(pad.Button_buy_01->press());
        EXPECT_FALSE(pad.Button_buy_all->press());
        frames(1);
    }
    ASSERT_EQ(pad.BuyStr.seq, 1);
    // Makes sure that the loop above really pressed during several frames of the slide; a pad that
    // opened at once would pass without testing anything.
    EXPECT_GT(slid, 4);
    frames(1);
    EXPECT_TRUE(server.sent(C_PT_PCHG).empty());
    EXPECT_FALSE(pub_static::buy_sw);
    ASSERT_TRUE(pad.Button_buy_01->press());
    EXPECT_EQ(server.sent(C_PT_PCHG).size(), 1u);
    frames(1);
    EXPECT_EQ(pad.BuyStr.seq, 99) << "the one request is waited for";
}

// The pad is left while its buy is out and a spin is played; the buy's answer
// comes after the spin's: the spin's meters (the books') stay. A buy sent
// after that spin moves the meters again.
TEST_F(Loop, LateBuyAnswerAfterASpinAnswerKeepsTheSpinsMeters) {
    play(10000);
    ps().prize = 300;
    ASSERT_TRUE(panel->Button_buy->press());
    PG_buyfunc& pad = *def->P_BUYF;
    ASSERT_GT(until([&] { return pad.BuyStr.seq == 1; }, 120), 0);
    ASSERT_TRUE(pad.Button_buy_01->press());
    frames(1);
    ASSERT_EQ(pad.BuyStr.seq, 99);
    ASSERT_TRUE(pad.Button_buy_exit->press());
    ASSERT_GT(until([&] { return ps().seq == PLAYSEQ::GAME_PLAY; }, 120), 0);
    // Leaving the pad does not cancel the request: the switch stays set until the answer comes,
    // and a spin is possible meanwhile.
    EXPECT_TRUE(pub_static::buy_sw) << "the buy is still out";

    // Books: the buy of 100 (credit 10100, won money 200), then a spin of 30
    // that wins nothing (credit 10070).
    panel->OnClick_Spin();
    ASSERT_EQ(seq(), NETSEQ::NET_WAIT_SPIN_INFO);
    server.answer<S_PT_GAME_START>(spin_answer(10070, 200, 0));
    ASSERT_GT(until([&] { return seq() == NETSEQ::NET_GAME_PLAY; }, 10), 0);
    ASSERT_EQ(ps().credit, 10070u);
    engine::LogCapture log;
    ST_S_PT_PCHG late{};
    late.i64Credit = 10100;
    late.i64WinCash = 200;
    // This answer was overtaken: its credit of 10100 is from before the spin's bet of 30. It must
    // end the buy, yet leave the meters alone, or the credit would jump back above the server's
    // 10070.
    server.answer<S_PT_PCHG>(late);
    frames(3);
    EXPECT_FALSE(pub_static::buy_sw);
    EXPECT_EQ(ps().credit, 10070u);
    EXPECT_EQ(ps().prize, 200u);
    EXPECT_EQ(texts->credit_txt->text(), "10,070");
    EXPECT_EQ(texts->prize_txt->text(), "200");
    EXPECT_TRUE(log.contains("buy answer after a later spin answer"));

    ASSERT_TRUE(panel->Button_buy->press());
    ASSERT_GT(until([&] { return pad.BuyStr.seq == 1; }, 120), 0);
    ASSERT_TRUE(pad.Button_buy_all->press());
    ST_S_PT_PCHG next{};
    next.i64Credit = 10270;
    next.i64WinCash = 0;
    server.answer<S_PT_PCHG>(next, Delivery{.after_reads = 2});
    // The answer brings the pad from 99 back to 1, ready for another press. The buy of the
    // remaining 200 was sent after the spin, so its figures count: 10070 + 200 = 10270.
    ASSERT_GT(until([&] { return pad.BuyStr.seq == 1; }, 10), 0);
    EXPECT_EQ(ps().credit, 10270u);
    EXPECT_EQ(ps().prize, 0u);
    EXPECT_EQ(texts->credit_txt->text(), "10,270");
}

TEST_F(Loop, UnansweredBuyEndsOnTheErrorRoad) {
    play();
    ps().prize = 500;
    ASSERT_TRUE(panel->Button_buy->press());
    PG_buyfunc& pad = *def->P_BUYF;
    ASSERT_GT(until([&] { return pad.BuyStr.seq == 1; }, 120), 0);
    ASSERT_TRUE(pad.Button_buy_01->press());
    // The buy has a time-out of its own of about 1200 frames, and it ends on the quitting error
    // road, not back on the open pad.
    EXPECT_GT(until([&] { return seq() == NETSEQ::NET_ERROR_QUIT; }, 1300), 1190);
    EXPECT_EQ(error_text(), pub_static::ErrorMassageText(1, 14));
    EXPECT_EQ(until([] { return engine::same_scene_name(scene(), "To_lobby"); }, 400), 180);
}

// The same fixture with the scene in test mode, where spins, buys and leaving are handled without
// a server.
class TestModeLoop : public Loop {
protected:
    void SetUp() override {
        // Must be set before the base set-up, which builds the scene and runs its first frame; set
        // later, the loop would already have taken the networked way.
        test_mode_ = true;
        Loop::SetUp();
    }
};

TEST_F(TestModeLoop, PlaysWithoutAnyTraffic) {
    EXPECT_EQ(seq(), NETSEQ::NET_GAME_PLAY) << "in play from the first frame";
    ps().credit = 1000;
    ps().prize = 300;
    ps().tm_time_1 = 3;
    panel->OnClick_Spin();
    // Enough frames for the spin to end by itself, since no answer will come to finish it.
    frames(130);
    EXPECT_EQ(ps().reelact, GSEQ::REEL_READY);
    def->P_BUYF->OnClick_Buy(100);
    // In a networked game this would lead to the lost-connection wait on the next idle frame; here
    // a whole second passes without a change of state.
    engine::app().set_reachability(0);
    frames(60);
    EXPECT_EQ(seq(), NETSEQ::NET_GAME_PLAY) << "no watchdog in test mode";
    EXPECT_EQ(texts->machine_number_txt->text(), "GP fps:60");
    // Zero links, where the networked tests have one: test mode does not even connect.
    EXPECT_EQ(server.connections(), 0);
    EXPECT_FALSE(pub_static::NetWork.m_bSocketReady);
    // There is no leave request to wait for, so the scene changes within one frame. Which lobby
    // scene is loaded depends on the bundle mode.
    ASSERT_TRUE(panel->Button_home->press());
    frames(1);
    EXPECT_TRUE(engine::same_scene_name(scene(), pub_static::GAME_BUNDLE_MODE ? "to_lobby" : "lobby"))
        << "the game loads the lobby itself";
}

}  // namespace
}  // namespace fwtest
