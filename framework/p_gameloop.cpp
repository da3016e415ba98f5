/*
 * Drives a game scene's exchange with the server as a state machine: GameLoop takes one step per
 * call on the state in netstr.seq, and SocketResponse moves that state on when an answer arrives.
 * A request state sends its message and turns into a wait state, which ends with the matching
 * answer or a timeout. Answers also refresh the shared meters in pub_static. Won money is tracked
 * twice: books_prize_ follows the server's figure, while the prize on the meter stays behind it by
 * the wins still being counted up. SetNetworkData must run after P_def::LoadScript, whose registry
 * it copies its peers from.
 */
#include "framework/p_gameloop.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>

#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "framework/pg_buttoncheck.h"
#include "framework/pg_string.h"
#include "framework/pub_com_game.h"
#include "framework/pub_symbol_spin.h"
#include "session/answers.h"
#include "session/enums.h"
#include "session/format.h"
#include "session/game_catalogue.h"
#include "session/money.h"
#include "session/pub_static.h"

namespace {

using S = SERVER_PROTOCOL_CODE;

// Frames of the leave wait before the connecting image shows, and before the
// scene leaves without the answer.
constexpr int32_t kLeaveConnectingAfter = 120;
constexpr int32_t kLeaveGiveUpAfter = 1200;

std::string n(int64_t v) { return std::to_string(v); }

uint64_t meter(int64_t value, const char* what) { return session::meter_value(value, what); }

// The server's won money as a signed prize; a negative one is logged (the
// meter shows it as 0).
int64_t won_money(int64_t value) {
    (void)meter(value, "won money");
    // The signed value goes back unchanged, because the differences taken against books_prize_
    // would be wrong if a negative figure were cut to 0 here.
    return value;
}

}  // namespace

// The handler holds the bare this pointer, so the loop must stay at its address for as long as net
// can deliver answers.
P_gameloop::P_gameloop() {
    net.answer_with([this](int code, const std::vector<uint8_t>& msg) { SocketResponse(code, msg); });
}

// Callers use the result minus one as an array index, so a level outside the range is pulled to
// the nearest bound instead of reading past the table.
int32_t P_gameloop::GuardedLevel(int32_t level) {
    const int32_t guarded = std::clamp(level, PG_buttoncheck::kMinLevel, PG_buttoncheck::kMaxLevel);
    if (guarded != level) engine::log_debug("play level " + n(level) + " outside 1-10: " + n(guarded) + " used");
    return guarded;
}

// Works back from the server's total, which already includes this spin, to the prize before it, so
// that the win can be counted up on the meter. With won money 5000, play win 40, level 3, a
// jackpot win of 100 and no community win, the wins are 40 * 3 + 100 = 220 and the result is 4780.
// The result may be negative.
int64_t P_gameloop::PrizeBeforeWin(int64_t win_cash, int32_t play_win, int32_t level, int32_t ps_win,
                                   int32_t cu_win) {
    using session::saturating_add;
    // Only the play win is multiplied by the level; the other two are added as they come. Three
    // 32-bit figures and one product of two of them fit in 64 bits, so negating the sum below
    // cannot overflow.
    const int64_t wins = saturating_add(saturating_add(session::saturating_mul(play_win, level), ps_win), cu_win);
    // The subtraction saturates at the lowest 64-bit value instead of wrapping round to a huge
    // prize; the check below logs that case.
    const int64_t prize = saturating_add(win_cash, -wins);
    if (wins > 0 && prize == std::numeric_limits<int64_t>::min())
        engine::log_debug("won money " + n(win_cash) + " less the spin's wins " + n(wins) +
                          " is out of range: taken as " + n(prize));
    return prize;
}

// Holds back the part of a running community event that has not reached the meter yet, which the
// server's total already contains. A figure of 1000 with 300 uncounted gives 700, leaving the 300
// for the event to count. Without a running event or its component the figure passes through
// unchanged.
int64_t P_gameloop::server_prize(int64_t prize) const {
    if (!pub_static::playstr.community_game_sw || !PB_CMNT_GAMEF) return prize;
    const int64_t uncounted = PB_CMNT_GAMEF->UncountedJumsu();
    if (uncounted == 0) return prize;
    engine::log_debug("won money " + n(prize) + " holds " + n(uncounted) +
                      " of the community event still to be counted");
    return session::saturating_add(prize, -uncounted);
}

// Unlike the idle test in GameLoop, this also counts a community event as play, since the event
// too may still be counting money onto the meter.
bool P_gameloop::busy() {
    const PLAY_STR& ps = pub_static::playstr;
    return ps.reelact != GSEQ::REEL_READY || ps.freespinsw || ps.community_game_sw;
}

// Protects the spin wait from answers that would change the state. The spin answer is accepted
// only in NET_WAIT_SPIN_INFO, so a connect or login answer that moved the state would cause the
// spin's own answer to be dropped.
bool P_gameloop::ignored_in_spin_wait(const char* answer) const {
    if (netstr.seq != NETSEQ::NET_WAIT_SPIN_INFO) return false;
    engine::log_debug(std::string(answer) + " answer while a spin request is out: ignored");
    return true;
}

// Decodes an answer into rec and leaves rec untouched on failure, so callers must stop on false.
// For most answers a failure has no further effect here, but two have somebody waiting on them: an
// unreadable spin answer gives up the spin at once, and an unreadable buy answer ends the open buy
// request.
template <auto Code>
bool P_gameloop::whole(const std::vector<uint8_t>& msg, session::record_of<Code>& rec) {
    std::optional<session::record_of<Code>> got = session::decode_whole<Code>(msg);
    if (got) {
        rec = *got;
        return true;
    }
    // The state test matters because a spin answer that nobody waits for must not raise an error;
    // 19 is the same number the spin's own timeout uses.
    if (Code == SERVER_PROTOCOL_CODE::S_PT_GAME_START && netstr.seq == NETSEQ::NET_WAIT_SPIN_INFO)
        net.give_up(19);
    if (Code == SERVER_PROTOCOL_CODE::S_PT_PCHG && pub_static::buy_sw) BuyTimeOut();
    return false;
}

// Puts the loop back to its starting state for a new scene. The peers are copied out of P_def
// once, so one that is bound in the registry later is not picked up.
void P_gameloop::SetNetworkData() {
    PB_DEF = engine::find("SCRIPT_")->get<P_def>();
    PB_CMNT_GAMEF = PB_DEF->PB_CMNT_GAMEF;
    P_BUTTONF = PB_DEF->P_BUTTONF;
    P_STRINGF = PB_DEF->P_STRINGF;
    netstr = NetStr{};
    user_info_update_sw = false;
    notice_update_sw = false;
    bigwin_inform_update_sw = false;
    warning_sw = false;
    net_start_sw = false;
    user_info_get_sw = false;
    spin_answered_ = false;
    spin_since_buy_ = false;
    // The starting point for later differences: a user information answer in the middle of play
    // moves the meter by the change since this figure.
    books_prize_ = pub_static::SignedPrize();
    pub_static::connect_stat = 1;
}

// True when the reels component exists and each of its X_SU reel entries is filled. The search
// stops at the first gap, so the log names one missing reel even if there are more.
bool P_gameloop::scene_complete() const {
    // In test mode SetNetworkData has not run: the framework is found on the
    // loop's own object.
    const P_def* def = PB_DEF ? PB_DEF.get() : object().try_get<P_def>();
    const PUB_Symbol_Spin* reels = def ? def->PB_SYM_SPINF.get() : nullptr;
    if (!reels) {
        engine::log_debug("game scene: no reels: the game does not start");
        return false;
    }
    for (int i = 0; i < PUB_Symbol_Spin::X_SU; ++i) {
        if (reels->reelgroup[size_t(i)]) continue;
        engine::log_debug("game scene: reel " + n(i + 1) + " is missing: the game does not start");
        return false;
    }
    return true;
}

// One frame of the loop: the scene check on the first call, then the link's poll and watchdog,
// then one state step. Test mode leaves out the middle part and runs the state step alone.
void P_gameloop::GameLoop() {
    if (!scene_checked_) {
        // A scene that lacks a reel would hang at its first spin: it shows
        // the error and goes back to the lobby instead.
        scene_checked_ = true;
        // The flag is set before the check, so a failing scene shows its error once and not again
        // on each frame.
        if (!scene_complete()) {
            net.view().show_error(1, 99);
            netstr.quitdly = 0;
            net.go(NETSEQ::NET_ERROR_QUIT);
        }
    }
    if (!pub_static::GAME_TEST_MODE) {
        net.poll();
        const PLAY_STR& ps = pub_static::playstr;
        const bool idle = ps.reelact == GSEQ::REEL_READY && !ps.freespinsw;
        net.watchdog(pub_static::NetWork.m_bSocketReady, pub_static::LostConnectCheck(), idle);
    }
    step();
}

void P_gameloop::NetWaitTimeOut(uint16_t error_num) { net.wait(error_num); }

// Reached for an unreadable buy answer as well as for a late one. The switch is cleared before
// giving up, so no buy request counts as open once the error is raised.
void P_gameloop::BuyTimeOut() {
    engine::log_debug("buy answer time out");
    pub_static::buy_sw = false;
    net.give_up(static_cast<uint16_t>(ERROR_CODE::EC_PCHG));
}

// Shared end of the service entry and of an answered spin: the wait counter, the connection status
// and the connecting image are all cleared before play goes on.
void P_gameloop::hide_connecting_and_play() {
    netstr.timeoutcnt = 0;
    pub_static::connect_stat = 0;
    net.view().hide_connecting();
    net.go_wait(NETSEQ::NET_GAME_PLAY);
}

// Ends in NET_APPLOAD_WAIT, which step does nothing in but log, so the scene load is requested
// once and not on each further frame. The keep_link flag is handed on through
// playstr.game_to_lobby_sw, and is true only on the regular leave.
void P_gameloop::leave_to(const char* scene, bool keep_link) {
    pub_static::playstr.game_to_lobby_sw = keep_link;
    engine::scenes().load(scene);
    net.go(NETSEQ::NET_APPLOAD_WAIT);
}

// Runs one case per call; a state set by a case here is acted on in the next call. The full login
// road is send id, user information, service enter, play, with a wait state after each request
// that SocketResponse ends.
void P_gameloop::step() {
    PLAY_STR& ps = pub_static::playstr;
    LoginSTR& login = pub_static::loginstr;
    ClientSession& link = pub_static::NetWork;
    switch (netstr.seq) {
    case NETSEQ::NET_CONNET_TRY:
        net.register_answers();
        ps.reelact = GSEQ::REEL_READY;
        ps.dly = 0;
        // The scene's start goes straight to the end of the service entry without sending
        // anything. The login states are entered when a connect answer arrives.
        net.go_wait(NETSEQ::NET_SUCCESS_SERVICE_ENTER);
        break;
    case NETSEQ::NET_SEND_ID_PW:
        link.SendChannelEnter(pub_static::ID_TYPE, login.ID, login.KEY, "idf", 1, login.UserPid);
        net.go_wait(NETSEQ::NET_WAIT_ID_PW);
        break;
    case NETSEQ::NET_WAIT_ID_PW: NetWaitTimeOut(99); break;
    case NETSEQ::NET_SUCCESS_ID_PW: net.go_wait(NETSEQ::NET_GET_USER_INFO); break;
    case NETSEQ::NET_WRONG_ID_PW:
        engine::log_debug("wrong id or password");
        net.go(NETSEQ::NET_SEND_ID_PW);
        break;
    case NETSEQ::NET_GET_USER_INFO:
        // CardPid comes from the channel enter answer, so this request has to follow that answer.
        link.SendUserInfo(login.ID, login.CardPid);
        net.go_wait(NETSEQ::NET_WAIT_USER_INFO);
        break;
    case NETSEQ::NET_WAIT_USER_INFO: NetWaitTimeOut(15); break;
    case NETSEQ::NET_SUCCESS_USER_INFO:
        P_BUTTONF->ButtonResultReset();
        net.reset_wait();
        // With the switch set, the user information was wanted on its own and play resumes
        // directly; otherwise it is one step of the login road and the service must still be
        // entered. The switch is cleared here, so it serves a single request.
        if (user_info_get_sw) {
            user_info_get_sw = false;
            net.view().hide_connecting();
            pub_static::connect_stat = 0;
            net.go_wait(NETSEQ::NET_GAME_PLAY);
        } else {
            net.go(NETSEQ::NET_GET_SERVICE_ENTER);
        }
        net_start_sw = true;
        break;
    case NETSEQ::NET_GET_SERVICE_ENTER:
        link.SendServiceEnter(static_cast<uint16_t>(session::service_code(pub_static::Game_Kind)),
                              pub_static::Play_mode, static_cast<uint16_t>(pub_static::Machine_Number));
        net.go_wait(NETSEQ::NET_WAIT_SERVICE_ENTER);
        break;
    case NETSEQ::NET_WAIT_SERVICE_ENTER: NetWaitTimeOut(12); break;
    case NETSEQ::NET_SUCCESS_SERVICE_ENTER:
    case NETSEQ::NET_SUCCESS_SPIN: hide_connecting_and_play(); break;
    case NETSEQ::NET_WAIT_SPIN_INFO: NetWaitTimeOut(19); break;
    case NETSEQ::NET_GAME_PLAY: break;
    case NETSEQ::NET_WAIT_LEAVE:
        netstr.waittimer += 1;
        // Tested for equality so that the image is requested once during the wait and not on each
        // later frame.
        if (netstr.waittimer == kLeaveConnectingAfter) net.view().show_connecting();
        // After 1200 frames the leave goes on as if the server had answered, so a lost answer
        // cannot keep the player in the game.
        if (netstr.waittimer >= kLeaveGiveUpAfter) {
            engine::log_debug(" NET_WAIT_SPIN_INFO time out " + n(netstr.timeoutcnt));
            net.go(NETSEQ::NET_SUCCESS_LEAVE);
        }
        break;
    case NETSEQ::NET_SUCCESS_LEAVE: leave_to("To_lobby", true); break;
    case NETSEQ::NET_APPLOAD_WAIT: engine::log_debug("NET_APPLOAD_WAIT"); break;
    case NETSEQ::NET_WAIT_SKILL_INFO: NetWaitTimeOut(999); break;
    case NETSEQ::NET_SUCCESS_SKILL:
        net.reset_wait();
        pub_static::connect_stat = 0;
        net.view().hide_connecting();
        net.go_wait(NETSEQ::NET_GAME_PLAY);
        break;
    default:
        // The shared states: connect waits, retry, lost network, lost link,
        // warning, error and the error pause.
        net.step(*this);
        break;
    }
}

// Passes false for the link, unlike the regular leave to the same lobby scene.
void P_gameloop::error_road_over() {
    engine::log_debug("game quit: back to the lobby");
    leave_to("To_lobby", false);
}

// Frees the reels for another spin and raises warning_sw; the network state is left as it is.
void P_gameloop::warning_over(uint16_t number) {
    (void)number;
    pub_static::playstr.reelact = GSEQ::REEL_READY;
    pub_static::playstr.dly = 0;
    warning_sw = true;
}

void P_gameloop::link_lost_over() {
    engine::log_debug("NET_FORCED_LOGOUT");
    engine::log_debug("game quit: back to the login");
    leave_to("To_login", false);
}

// Only logs. The caller goes on to apply the answer even in the wrong state, so this is no guard;
// answers that must be refused need their own test.
void P_gameloop::unexpected(const char* answer, int32_t expected_state) const {
    if (netstr.seq == expected_state) return;
    engine::log_debug(std::string(answer) + " answer in state " + n(netstr.seq) + " (expected in " +
                      n(expected_state) + ")");
}

// Applies one server answer to the shared state and moves the loop on. Each record is decoded in
// full before anything is stored, so a broken answer changes no meter. Codes without a case are
// dropped silently.
void P_gameloop::SocketResponse(int iprotocal, const std::vector<uint8_t>& msgByte) {
    PLAY_STR& ps = pub_static::playstr;
    UserInfoSTR& ui = pub_static::userinfo;
    switch (static_cast<S>(iprotocal)) {
    case S::S_PT_ERROR: {
        ST_S_PT_ERROR rec{};
        if (!whole<S::S_PT_ERROR>(msgByte, rec)) break;
        // In the game scene the first field is the error number.
        Error_Code = rec.usError_code;
        engine::log_debug("game error " + n(rec.usError_code));
        net.take_error_road(rec.usError_code);
        break;
    }
    case S::S_PT_CONNECT:
        if (ignored_in_spin_wait("connect")) break;
        unexpected("connect", NETSEQ::NET_SEND_TR_WAIT);
        // A connect answer restarts the login from the first request, whatever state the loop was
        // in apart from a spin wait.
        net.go(NETSEQ::NET_SEND_ID_PW);
        break;
    case S::S_PT_CHANNEL_ENTER: {
        if (ignored_in_spin_wait("channel enter")) break;
        ST_S_PT_CHANNEL_ENTER rec{};
        if (!whole<S::S_PT_CHANNEL_ENTER>(msgByte, rec)) break;
        unexpected("channel enter", NETSEQ::NET_WAIT_ID_PW);
        pub_static::stChEnter = rec;
        LoginSTR& login = pub_static::loginstr;
        // The server's id and key replace the ones that were sent, and a later login sends these.
        login.ID = pub_static::stChEnter.wszUserID;
        login.KEY = pub_static::stChEnter.wszUserKEY;
        login.CardPid = pub_static::stChEnter.iCardPid;
        net.go(NETSEQ::NET_SUCCESS_ID_PW);
        break;
    }
    case S::S_PT_SERVICE_ENTER: {
        if (ignored_in_spin_wait("service enter")) break;
        ST_S_PT_SERVICE_ENTER rec{};
        if (!whole<S::S_PT_SERVICE_ENTER>(msgByte, rec)) break;
        unexpected("service enter", NETSEQ::NET_WAIT_SERVICE_ENTER);
        const ST_S_PT_SERVICE_ENTER& sv = pub_static::stSvEnter = rec;
        PREVIEW_INFO_STR& pre = pub_static::preview_info;
        // The length comes from the destination, so the server's array must hold at least as many
        // values as the preview array.
        std::copy_n(sv.iPreRevealValue.begin(), pre.iPreRevealValue.size(), pre.iPreRevealValue.begin());
        pre.byPreCuLevel = sv.byPreCuLevel;
        pre.byPreCuType = sv.byPreCuType;
        // Levels count from 1 and the array from 0, so level 3 reads entry 2. The guard keeps the
        // index inside the level range when gamelevel is off.
        if (pub_static::loginstr.SeverPlayMode == 4)
            ps.winjum = pre.iPreRevealValue[size_t(GuardedLevel(ps.gamelevel) - 1)];
        pub_static::Machine_Number = sv.usPcnum;
        P_STRINGF->machine_number_txt->set_text(session::compose("No.{0:#0}", pub_static::Machine_Number));
        engine::log_debug("service enter: machine " + n(sv.usPcnum) + ", step type " + n(sv.usCuStepType) +
                          ", preview level " + n(sv.byPreCuLevel) + ", preview type " + n(sv.byPreCuType));
        net.go_wait(NETSEQ::NET_SUCCESS_SERVICE_ENTER);
        break;
    }
    case S::S_PT_SERVICE_LEAVE:
        // Has no spin-wait guard, so a leave answer takes the scene to the lobby from any state.
        unexpected("service leave", NETSEQ::NET_WAIT_LEAVE);
        engine::log_debug("NET_SUCCESS_LEAVE");
        net.go(NETSEQ::NET_SUCCESS_LEAVE);
        break;
    case S::S_PT_PCHG: {
        ST_S_PT_PCHG rec{};
        if (!whole<S::S_PT_PCHG>(msgByte, rec)) break;
        if (!pub_static::buy_sw) engine::log_debug("buy answer with no buy request out");
        if (spin_since_buy_) {
            // A spin answer has been applied since the buy request was sent:
            // its meters are the books' as they stand now, these are older.
            engine::log_debug("buy answer after a later spin answer: credit " + n(rec.i64Credit) +
                              ", won money " + n(rec.i64WinCash) + " are older, the meters are kept");
            pub_static::buy_sw = false;
            break;
        }
        ps.credit = meter(rec.i64Credit, "credit");
        // The books take the server's full figure, while the meter below may get less during a
        // community event. Storing the reduced figure would make the next difference pay the
        // held-back part a second time.
        books_prize_ = won_money(rec.i64WinCash);
        pub_static::SetPrize(server_prize(books_prize_));
        pub_static::buy_sw = false;
        // The meters changed: an answer that comes before the pad's next frame
        // would otherwise leave them stale until the pad closes.
        user_info_update_sw = true;
        engine::log_debug("buy: credit " + n(rec.i64Credit) + ", won money " + n(rec.i64WinCash));
        break;
    }
    case S::S_PT_USER_INFO: {
        ST_S_PT_TR_USER_INFO rec{};
        if (!whole<S::S_PT_USER_INFO>(msgByte, rec)) break;
        pub_static::stTrUserInfo = rec;
        ui.iCardPid = rec.iCardPid;
        ui.iGoldBar = rec.iGoldBar;
        ui.iGoldExp_Pos = rec.iGoldExp_Pos;
        ui.iGoldExp_Max = rec.iGoldExp_Max;
        ui.i64Credit = rec.i64Credit;
        ui.i64WinCash = rec.i64WinCash;
        ui.usLevelUpFlag = 0;
        engine::log_debug("user information: credit " + n(rec.i64Credit) + ", won money " + n(rec.i64WinCash));
        const bool waited = netstr.seq == NETSEQ::NET_WAIT_USER_INFO;
        // This record does not fill the practice credit, so the demo zone shows the value already
        // held in userinfo and leaves the prize and the books alone.
        if (pub_static::demo_zone_sw) {
            ps.credit = meter(ui.i64PracticeCredit, "practice credit");
        } else {
            ps.credit = meter(ui.i64Credit, "credit");
            const int64_t books = won_money(ui.i64WinCash);
            // In the middle of play the meter moves by what the server's
            // figure moved: what the reels or a show still count stays to be
            // counted.
            if (waited || !busy())
                pub_static::SetPrize(server_prize(books));
            else
                pub_static::SetPrize(session::saturating_add(pub_static::SignedPrize(),
                                                             session::saturating_add(books, -books_prize_)));
            books_prize_ = books;
        }
        user_info_update_sw = true;
        if (!waited) {
            // Not asked for: the re-entry road runs only when the loop waits
            // for it, and a spin or show in progress keeps its panel.
            unexpected("user information", NETSEQ::NET_WAIT_USER_INFO);
            break;
        }
        net.go(NETSEQ::NET_SUCCESS_USER_INFO);
        P_BUTTONF->ButtonResultReset();
        break;
    }
    case S::S_PT_GAME_START: {
        if (netstr.seq != NETSEQ::NET_WAIT_SPIN_INFO) {
            // A copy or a late answer: the spin it answers has been shown (or
            // given up) already.
            engine::log_debug("spin answer in state " + n(netstr.seq) + " with no spin request out: ignored");
            break;
        }
        ST_S_PT_GAME_START rec{};
        if (!whole<S::S_PT_GAME_START>(msgByte, rec)) break;
        // The decoder takes a negative play win as 0 (with a log line).
        const ST_S_PT_GAME_START& gs = pub_static::stgs = rec;
        ui.i64Credit = gs.i64Credit;
        ui.i64WinCash = gs.i64WinCash;
        ui.i64PracticeCredit = gs.i64PracticeCredit;
        ui.i64PracticeWinCash = gs.i64PracticeWinCash;
        ui.iPlayWin = gs.iPlayWin;
        ui.iGoldBar = gs.iGoldBar;
        ui.iGoldExp_Pos = gs.iGoldExp_Pos;
        ui.iGoldExp_Max = gs.iGoldExp_Max;
        ui.usPlayMode = gs.usPlayMode;
        ui.usLevelUpFlag = gs.usLevelUpFlag;
        // One number carries two digits: 23 means type 2 and sub-type 3.
        ui.usCuType = gs.byCuType / 10;
        ui.usCuSubType = gs.byCuType % 10;
        ui.byPreJackpotPSType = gs.byPreJackpotPSType;
        ui.byPreRevealCUType = gs.byPreRevealCUType;
        ui.usPSType = gs.byPSType;
        ui.iCuWinValue = gs.iCuWinValue;
        ui.iPSWinValue = gs.iPSWinValue;

        ps.jackpot_game_sw = gs.byPSType != 0;
        ps.credit = meter(gs.i64Credit, "credit");
        // The books jump to the total including this spin while the meter is set to the prize
        // before it; the gap between them is what remains to be counted up.
        books_prize_ = won_money(gs.i64WinCash);
        // The win is worked back with the level as it stands now, so gamelevel must not change
        // between the spin request and its answer, or the meter would start from a wrong prize.
        pub_static::SetPrize(
            server_prize(PrizeBeforeWin(gs.i64WinCash, gs.iPlayWin, ps.gamelevel, gs.iPSWinValue, gs.iCuWinValue)));
        ps.tm_time_0 = 0;
        ps.tm_time_1 = float(gs.iCuTime);
        engine::log_debug("spin: credit " + n(gs.i64Credit) + ", won money " + n(gs.i64WinCash) + ", play win " +
                          n(gs.iPlayWin) + ", jackpot " + n(gs.byPSType) + "/" + n(gs.iPSWinValue) +
                          ", community " + n(gs.byCuType) + "/" + n(gs.iCuWinValue) + ", feature time " +
                          n(gs.iCuTime));
        // Leaving the wait state at once means that a second copy of this answer, even one handled
        // before the next step, is ignored by the test at the top of this case.
        net.go_wait(NETSEQ::NET_SUCCESS_SPIN);
        spin_answered_ = true;
        // From here on, the answer to a buy request sent before this spin is treated as older and
        // no longer touches the meters.
        spin_since_buy_ = true;
        user_info_update_sw = true;
        break;
    }
    // Uses the same record layout as a spin answer but replaces only the stored record; credit,
    // prize and books keep their values. NET_SUCCESS_SKILL then returns the loop to play.
    case S::S_PT_GAME_END: {
        if (ignored_in_spin_wait("game end")) break;
        ST_S_PT_GAME_START rec{};
        if (!whole<S::S_PT_GAME_END>(msgByte, rec)) break;
        pub_static::stgs = rec;
        engine::log_debug("game end: credit " + n(pub_static::stgs.i64Credit) + ", won money " +
                          n(pub_static::stgs.i64WinCash));
        net.go(NETSEQ::NET_SUCCESS_SKILL);
        break;
    }
    case S::S_PT_COMMUNITY_NOTI_EVENT_INFO: {
        ST_S_PT_COMMUNITY_NOTI_EVENT_INFO rec{};
        if (!whole<S::S_PT_COMMUNITY_NOTI_EVENT_INFO>(msgByte, rec)) break;
        const ST_S_PT_COMMUNITY_NOTI_EVENT_INFO& ev = pub_static::stCommnotievent = rec;
        // The event is already stored at this point; while the last spin carries a jackpot,
        // neither kind of announcement is raised.
        if (ps.jackpot_game_sw) break;
        // An event on another machine is raised as news, while one on this machine fills the
        // B_view fields for its own display.
        if (ev.iPcNummber != pub_static::Machine_Number) {
            bigwin_inform_update_sw = true;
        } else {
            ps.B_view_sw = true;
            ps.B_view_type = ev.usEventType;
            ps.B_view_value = ev.iEventValue;
        }
        break;
    }
    case S::S_PT_COMMUNITY_NOTI_POINT: {
        ST_S_PT_COMMUNITY_NOTI_POINT rec{};
        if (whole<S::S_PT_COMMUNITY_NOTI_POINT>(msgByte, rec)) pub_static::stProgressJackpotView = rec;
        break;
    }
    case S::S_PT_TIME_COUNT_INFO: {
        ST_S_PT_TIME_COUNT_INFO rec{};
        if (!whole<S::S_PT_TIME_COUNT_INFO>(msgByte, rec)) break;
        ps.tm_time_1 = float(rec.iPsTime);
        ps.tm_time_0 = 0;
        engine::log_debug("time count: " + n(rec.iPsTime));
        break;
    }
    case S::S_PT_SYSTEM_NOTICE: {
        ST_S_PT_SYSTEM_NOTICE rec{};
        if (!whole<S::S_PT_SYSTEM_NOTICE>(msgByte, rec)) break;
        pub_static::stNotiec = rec;
        notice_update_sw = true;
        break;
    }
    case S::S_PT_COMMUNITY_EVENT: {
        ST_S_PT_COMMUNITY_EVENT rec{};
        if (!whole<S::S_PT_COMMUNITY_EVENT>(msgByte, rec)) break;
        const ST_S_PT_COMMUNITY_EVENT& ev = pub_static::stCuEvent = rec;
        engine::log_debug("community event: type " + n(ev.usEvent_Type) + ", value " + n(ev.iEvent_Value));
        const int t = ev.usEvent_Type;
        // The tens digit selects the event and the units digit its variant, so 10 to 29 covers
        // events 1 and 2; 23 starts event 2, variant 3. Other types are stored and logged but
        // start nothing.
        if (t >= 10 && t <= 29) {
            // The server has granted the amount: it is in its books already.
            books_prize_ = session::saturating_add(books_prize_, ev.iEvent_Value);
            // The prize meter is not set here, so the amount does not appear at once. Because the
            // books already include it, books of 5000 and an event of 300 stand at 5300, and a
            // user information answer of 5300 during the show gives a difference of 0 and does not
            // pay the event twice.
            ps.community_game_sw = true;
            PB_CMNT_GAMEF->ResetCommunityGame(t / 10, static_cast<uint16_t>(t % 10));
            PB_CMNT_GAMEF->SetCommunityJumsu(ev.iEvent_Value);
        }
        break;
    }
    default: break;
    }
}
