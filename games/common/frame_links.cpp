/*
 * Takes a spin from the button press to the prize meter, with the session globals as shared state.
 * The panel checks the credit and sends the request, the loop polls the socket for the answer, and
 * the result phase books the win once the skip is raised. playstr.reelact decides which presses
 * count, while netstr.seq says which answer the loop waits for. GameLoop has to run once per
 * frame, because its timeouts count calls.
 */
#include "games/common/frame_links.h"

#include <algorithm>

#include "engine/engine.h"
#include "framework/p_def.h"
#include "framework/pub_freeboard.h"
#include "session/answers.h"
#include "session/enums.h"
#include "session/pub_static.h"

namespace games::links {
namespace {

using S = SERVER_PROTOCOL_CODE;
// Frames a spin answer or a leave answer is waited for.
constexpr int32_t kAnswerFrames = 1200;
constexpr int32_t kLeaveFrames = 300;

// Callers set netstr.seq to NET_APPLOAD_WAIT first, which silences GameLoop and so prevents a
// second load.
void to_lobby() {
    pub_static::playstr.game_to_lobby_sw = true;
    engine::scenes().load("To_lobby");
}

}  // namespace

// ---------------------------------------------------------------- loop -----

void Loop::SetNetworkData() {
    netstr = NetStr{};
    netstr.seq = NETSEQ::NET_GAME_PLAY;
}

// Zeroes the timer so that every request gets the full kAnswerFrames; without this call a lost
// answer would never time out.
void Loop::WaitSpin() {
    netstr.seq = NETSEQ::NET_WAIT_SPIN_INFO;
    netstr.waittimer = 0;
}

void Loop::GameLoop() {
    if (pub_static::GAME_TEST_MODE || netstr.seq == NETSEQ::NET_APPLOAD_WAIT) return;
    int code = 0;
    // Reading comes before the timeout checks, so an answer that arrives on the last allowed frame
    // still counts.
    if (pub_static::NetWork.readSocket(code, buf_)) answer(code, buf_);
    if (netstr.seq == NETSEQ::NET_WAIT_SPIN_INFO && ++netstr.waittimer >= kAnswerFrames) {
        engine::log_debug("game loop: no spin answer within " + std::to_string(kAnswerFrames) + " frames");
        netstr.seq = NETSEQ::NET_APPLOAD_WAIT;
        to_lobby();
    }
    // The leave wait shares waittimer with the spin wait, so the timer must be zeroed when
    // NET_WAIT_LEAVE is set, or frames already counted shorten the wait.
    if (netstr.seq == NETSEQ::NET_WAIT_LEAVE && ++netstr.waittimer >= kLeaveFrames) {
        netstr.seq = NETSEQ::NET_APPLOAD_WAIT;
        to_lobby();
    }
}

void Loop::answer(int code, const std::vector<uint8_t>& payload) {
    auto& ps = pub_static::playstr;
    switch (static_cast<S>(code)) {
    case S::S_PT_GAME_START: {
        pub_static::stgs = session::decode<S::S_PT_GAME_START>(payload);
        const auto& g = pub_static::stgs;
        ps.credit = uint64_t(std::max<int64_t>(0, g.i64Credit));
        // This spin's win is held back from the prize until the result phase adds it. With
        // i64WinCash 500, iPlayWin 20, gamelevel 1 and line_par_bet 5, won is 100 and the meter
        // shows 400. A negative difference becomes 0, since the cast would wrap it to a huge
        // value.
        const int64_t won = int64_t(g.iPlayWin) * ps.gamelevel * ps.line_par_bet;
        ps.prize = uint64_t(std::max<int64_t>(0, g.i64WinCash - won));
        user_info_update_sw = true;
        // An answer outside the spin wait still updates the meters but leaves seq alone, so it
        // cannot cancel a pending leave.
        if (netstr.seq == NETSEQ::NET_WAIT_SPIN_INFO) netstr.seq = NETSEQ::NET_GAME_PLAY;
        break;
    }
    case S::S_PT_SERVICE_LEAVE:
        if (netstr.seq == NETSEQ::NET_WAIT_LEAVE) {
            netstr.seq = NETSEQ::NET_APPLOAD_WAIT;
            to_lobby();
        }
        break;
    case S::S_PT_ERROR: {
        const auto e = session::decode<S::S_PT_ERROR>(payload);
        engine::log_debug("game loop: server error " + std::to_string(e.usError_code) + ", back to the lobby");
        netstr.seq = NETSEQ::NET_APPLOAD_WAIT;
        to_lobby();
        break;
    }
    default:
        break;
    }
}

// ---------------------------------------------------------------- panel ----

void Panel::BeginScript() {
    auto button = [](const char* name) {
        engine::Ref<engine::GameObject> o = engine::find(std::string("Canvas/UI_DOWN/BUTTON/") + name);
        return o ? o->get<engine::Button>() : engine::Ref<engine::Button>{};
    };
    Button_spin = button("Button_spin");
    Button_stop = button("Button_stop");
    Button_home = button("Button_home");
    Button_help = button("Button_help");
    Button_buy = button("Button_buy");
    // The handlers capture this, so the panel must stay at its address for as long as the buttons
    // can be pressed.
    if (Button_spin) Button_spin->on_press([this] { OnClick_Spin(); });
    if (Button_stop) Button_stop->on_press([this] { OnClick_Stop(); });
    if (Button_home)
        Button_home->on_press([this] {
            if (pub_static::playstr.reelact == GSEQ::REEL_READY && !pub_static::playstr.freespinsw)
                GAME_EXIT_SWITCH = 1;
        });
    if (Button_stop) Button_stop->interactable = false;
}

void Panel::OnClick_Spin() {
    auto& ps = pub_static::playstr;
    if (ps.reelact != GSEQ::REEL_READY || ps.freespinsw) return;
    // Negative factors count as 0 and each is widened before multiplying. line_par_bet 2,
    // gamelevel 3, gamebet 25 and extra_bet 10 give 160.
    const uint64_t bet = uint64_t(std::max(0, ps.line_par_bet)) * uint64_t(std::max(0, ps.gamelevel)) *
                             uint64_t(std::max(0, ps.gamebet)) +
                         ps.extra_bet;
    if (bet == 0 || ps.credit < bet) {
        ps.autosw = false;
        return;
    }
    // Test mode gets no answer, so it takes the bet off here; online the credit changes when the
    // server's figure arrives.
    if (pub_static::GAME_TEST_MODE) {
        ps.credit -= bet;
    } else {
        pub_static::NetWork.SendGamestart(ps.gamebet, uint16_t(ps.gamelevel), ps.extra_bet, uint16_t(ps.line_par_bet),
                                          0);
        if (GLOOP) GLOOP->WaitSpin();
    }
    ps.reelact = GSEQ::REEL_WAIT_NET;
}

void Panel::OnClick_Stop() {
    auto& ps = pub_static::playstr;
    if (ps.reelact == GSEQ::REEL_SPIN) ps.faststopsw = true;
    if (ps.reelact == GSEQ::REEL_RESULT && ps.skipsw) ps.skipsw = true;
}

void Panel::SpinSet() {
    if (Button_spin) Button_spin->interactable = false;
    if (Button_stop) Button_stop->interactable = true;
    if (Button_home) Button_home->interactable = false;
}

void Panel::ButtonResultReset() {
    if (Button_spin) Button_spin->interactable = true;
    if (Button_stop) Button_stop->interactable = false;
    if (Button_home) Button_home->interactable = true;
}

// ---------------------------------------------------------------- result ---

bool Result::GameReseutFunc() {
    auto& ps = pub_static::playstr;
    // The win is added on every call made with skipsw raised, so the caller must clear the flag
    // after a true return.
    if (!ps.skipsw) return false;
    const int64_t total = int64_t(ps.jumsu) + ps.addjumsu;
    // Free spins collect plain units, the base game books money at once: a total of 20 at
    // line_par_bet 5 adds 20 to totjum or 100 to prize.
    if (ps.freespinsw)
        pub_static::freestr.totjum += int32_t(total);
    else
        ps.prize += uint64_t(std::max<int64_t>(0, total)) * uint64_t(std::max(0, ps.line_par_bet));
    return true;
}

bool Result::ResultFreeSpinWin() {
    // A missing framework object or board counts as an ended clip, so the award phase cannot hang
    // on it.
    engine::Ref<P_def> def = FindPDef();
    return !def || !def->PB_FREE_BOARDF || !def->PB_FREE_BOARDF->FreeBoardActStatus();
}

}  // namespace games::links
