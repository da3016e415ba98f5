#pragma once
// The network side of a game scene. The lobby has opened the link to the game
// server and entered the machine; the game scene keeps that link. Once per
// frame the loop takes at most one message off the link and applies it to the
// global state (the spin answer, the meters, the feature time, notices,
// community events, errors), then steps its NETSEQ machine: the waits for the
// spin and leave answers with their time-outs, the re-entry after a warning,
// the watchdog on a lost network or server, and the way back to the lobby or
// the login scene. Play goes on only while netstr.seq is 27 (NET_GAME_PLAY).
//
// The shared network states (connect waits, 32/33/35, 98/99/999) and the
// waits with their time-outs are session::NetWait's, with the game scene's
// settings and error table; this class keeps only the game scene's own states
// and its answer handler.
//
// From outside: the panel's spin request sets netstr.seq 25; the game's main
// class sets 29 (waittimer and timeoutcnt 0) after sending the service leave.
#include <cstdint>
#include <vector>

#include "engine/components.h"
#include "engine/object.h"
#include "framework/p_def.h"
#include "session/answers.h"
#include "session/enums.h"
#include "session/net_wait.h"

class P_gameloop : public engine::Component, public session::NetScene {
public:
    ENGINE_CLASS(P_gameloop);
    // Declared with the loop; nothing uses it.
    static constexpr int32_t RECONNECT_TIME = 20;
    // A buy request unanswered for this many frames ends on the error road.
    static constexpr int32_t kBuyWaitFrames = 1200;

    session::NetWait net{session::NetWaitConfig::game()};
    // The loop's step record (the NetWait's): seq, waittimer, timeoutcnt,
    // quitdly.
    NetStr& netstr = net.netstr;

    // The first field of the last error answer.
    int32_t Error_Code = 0;
    // A user-information, spin or buy answer changed the meters; the game
    // redraws them and clears it.
    bool user_info_update_sw = false;
    // A system notice arrived (the games only clear it).
    bool notice_update_sw = false;
    // A community notice for another machine arrived (the games only clear it).
    bool bigwin_inform_update_sw = false;
    // A warning pause ended and the user information is asked for again.
    bool warning_sw = false;
    // User information arrived during a re-entry.
    bool net_start_sw = false;
    // When set, a user-information answer ends a re-entry at once (nothing
    // sets it).
    bool user_info_get_sw = false;

    engine::Ref<PUB_Com_game> PB_CMNT_GAMEF;
    engine::Ref<PG_buttoncheck> P_BUTTONF;
    engine::Ref<PG_string> P_STRINGF;
    engine::Ref<P_def> PB_DEF;

    P_gameloop();

    // Once at scene start, after the framework components are set up.
    void SetNetworkData();
    // Once per frame, first thing in the game's frame step.
    void GameLoop();
    // The answer handler: one message of the game server.
    void SocketResponse(int iprotocal, const std::vector<uint8_t>& msgByte);
    // One frame of a network wait for error number error_num.
    void NetWaitTimeOut(uint16_t error_num);
    // The buy pad's wait for its answer ran out: the buy's error road.
    void BuyTimeOut();

    // session::NetScene: where the shared roads end.
    void error_road_over() override;
    void warning_over(uint16_t number) override;
    void link_lost_over() override;

    void on_destroy() override { net.unregister_answers(); }

    // The bet level as a 1-10 index: a level outside is logged and clamped.
    static int32_t GuardedLevel(int32_t level);
    // The prize before a spin's win: won cash - play win x level - jackpot
    // win - community win, in 64 bits, saturating (it may be below 0: the
    // count of the win then ends at the won money).
    static int64_t PrizeBeforeWin(int64_t win_cash, int32_t play_win, int32_t level, int32_t ps_win,
                                  int32_t cu_win);

    // The panel sent a spin request: the wait for its answer begins.
    void SpinRequested() { spin_answered_ = false; }
    // The buy pad sent a buy request: its answer moves the meters unless a
    // spin answer comes first.
    void BuyRequested() { spin_since_buy_ = false; }
    // The answer to the spin request that is out has been handled and the
    // loop is back in play: the reels may show it. Other answers that bring
    // the loop to play do not count.
    bool SpinAnswered() const { return spin_answered_ && netstr.seq == NETSEQ::NET_GAME_PLAY; }
    // True while the loop is in play (27), the only state in which the
    // player's presses start anything.
    bool InPlay() const { return netstr.seq == NETSEQ::NET_GAME_PLAY; }

private:
    void step();
    void hide_connecting_and_play();
    // Logs an answer that came in a state that does not wait for it.
    void unexpected(const char* answer, int32_t expected_state) const;
    void leave_to(const char* scene, bool keep_link);
    // A prize meter value from the server. While a community event is still
    // counting, the server's won money already holds the event's amount
    // (it was granted before this answer was sent), so the part the show has
    // not counted yet is taken off: the count-up then ends at the server's
    // figure instead of counting the amount twice.
    int64_t server_prize(int64_t prize) const;
    // The record of an answer, or nothing when its payload is too short (the
    // decoder has logged it); a refused spin or buy answer ends its wait as a
    // time-out does.
    template <auto Code>
    bool whole(const std::vector<uint8_t>& msg, session::record_of<Code>& rec);
    // An answer that would take the loop out of the wait for a spin answer:
    // logged, and true when it is ignored for that reason.
    bool ignored_in_spin_wait(const char* answer) const;
    // The scene is busy with a spin or a show: a user-information answer then
    // only updates the meters.
    static bool busy();

    // The scene has every reel the frame needs (logged when not).
    bool scene_complete() const;

    // The scene was checked on the loop's first frame.
    bool scene_checked_ = false;
    // An answer to the spin request now out has been handled.
    bool spin_answered_ = false;
    // A spin answer has been applied since the last buy request was sent: it
    // carries the booked meters, so a buy answer that comes after it is older
    // and leaves the meters as they are.
    bool spin_since_buy_ = false;
    // The server's won money as last reported, plus the community amounts it
    // has granted since: a user-information answer in the middle of play
    // moves the prize meter by the change of this figure, so that a win or an
    // event still being counted is not counted twice.
    int64_t books_prize_ = 0;
};
