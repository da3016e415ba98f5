/*
 * Runs a game scene from set-up to exit: start links the classes and shows the first window, then
 * step drives one frame at a time. PlayGame holds the state machine on playstr.reelact; a spin
 * goes from ready through the build of its outcome, the reel motion, an optional event and the
 * result, and back to ready or into free spins. The outcome is fixed in SpinStartSet before a reel
 * moves, so motion, marks and redraws only present what the builder decided. The states share the
 * frame counter playstr.dly, which has to be 0 when a timed state begins.
 */
#include "games/common/first_series_frame.h"

#include <algorithm>
#include <string>

#include "engine/engine.h"
#include "shell/p_autoback.h"
#include "framework/p_bigwin.h"
#include "framework/p_gameloop.h"
#include "framework/pg_buttoncheck.h"
#include "framework/pg_buyfunc.h"
#include "framework/pg_result.h"
#include "framework/pg_string.h"
#include "framework/pub_com_game.h"
#include "framework/pub_extra_win.h"
#include "framework/p_help.h"
#include "framework/pub_bonus_efx.h"
#include "framework/pub_cam.h"
#include "framework/pub_freeboard.h"
#include "framework/pub_sound.h"
#include "framework/pub_symbol_spin.h"
#include "games/common/game_frame_links.h"
#include "games/common/spin_record.h"
#include "session/enums.h"
#include "session/pub_static.h"
#include "shell/bundles.h"

namespace games {
namespace {

bool test_mode() { return pub_static::GAME_TEST_MODE; }

}  // namespace

// ---------------------------------------------------------------- tables ---

template class SeriesDef<FirstSeriesMain, FirstSeriesBuilder, FirstSeriesSound, FirstSeriesPreview, FirstSeriesEvent, FirstSeriesBgact>;

int FirstSeriesBuilder::spin_target() {
    if (pub_static::GAME_TEST_MODE && !use_test_jumsu && PB_DEF) return PB_DEF->P_BUTTONF->TestCboxJumsu();
    return FirstSeriesCbox::spin_target();
}

void FirstSeriesBuilder::BeginScript() {
    link_script(G_DEF, PB_DEF);
    // The builder gets a pointer into the main class's array, so the main class has to outlive the
    // builder's use of it. Linking comes first because G_DEF is tested here.
    if (G_DEF && G_DEF->MAINFUNC) bind_reels(G_DEF->MAINFUNC->reelstr.data());
}

void FirstSeriesEvent::BeginScript() {
    link_script(G_DEF, PB_DEF);
}

void FirstSeriesPreview::BeginScript() {
    link_script(G_DEF, PB_DEF);
}

bool glide_reel_frame(engine::GameObject* obj, engine::Vec3 target) {
    if (!obj) return true;
    engine::Transform& t = obj->transform();
    // The squared limit 1e-10 is a distance of 0.00001. The call that snaps onto the target still
    // returns false; the next one finds the object there and returns true.
    if ((t.local_position() - target).sqr_length() < 1e-10f) return true;
    // The step follows frame time: a frame of 0.016 s covers 16 percent of what is left, and one
    // of 0.1 s or more covers all of it.
    const float k = std::clamp(engine::clock().delta() * 10.0f, 0.0f, 1.0f);
    engine::Vec3 at = engine::lerp(t.local_position(), target, k);
    if ((at - target).length() <= 0.01f) at = target;
    t.set_local_position(at);
    return false;
}

// ---------------------------------------------------------------- background

void FirstSeriesBgact::BeginScript() {
    link_script(G_DEF, PB_DEF);
}

void FirstSeriesBgact::BackFadeSet(bool sw, int type, float limit_al) {
    // BgStr carries the fade from this call to the steps in BackFadeAct, so a new setting replaces
    // the one that was running.
    veil_set(fadewhite_spt.get(), BgStr, sw, type, limit_al);
}

void FirstSeriesBgact::BackFadeAct() { veil_step(fadewhite_spt.get(), BgStr); }

// ---------------------------------------------------------------- sounds ---

int count_bonus(const int (&window)[REEL_COUNT][MAX_ROWS], int rows) {
    int n = 0;
    for (int i = 0; i < REEL_COUNT; ++i)
        for (int r = 0; r < rows; ++r) n += window[i][r] == R_0B;
    return n;
}

// ---------------------------------------------------------------- main -----

FrameParams first_series_later_frame() {
    FrameParams p;
    p.turbo_auto_start = true;
    p.anticipation_cap = false;
    p.marks_first_three = false;
    p.glow_hides_after_reel3 = false;
    p.jackpot_pause = true;
    p.community_preview_pause = true;
    return p;
}

FirstSeriesMain::FirstSeriesMain(FrameParams params) : params_(std::move(params)) {}

// These accessors dereference the links without a test, so they may be used only after start has
// filled PB_DEF and G_DEF.
FirstSeriesBuilder& FirstSeriesMain::cbox() const { return *G_DEF->CBOXF; }
PUB_Sound& FirstSeriesMain::snd() const { return *PB_DEF->PB_SNDF; }
PUB_Symbol_Spin& FirstSeriesMain::reels() const { return *PB_DEF->PB_SYM_SPINF; }
bool FirstSeriesMain::in_free() const { return pub_static::playstr.freespinsw; }

void FirstSeriesMain::StopButton(bool on) { set_stop_button(*PB_DEF, on); }

void FirstSeriesMain::Message(int kind) { show_message(*PB_DEF, kind); }

void FirstSeriesMain::start() {
    if (test_mode()) {
        // With these modes at 0 the skill branch in REEL_STOP and the community pause in
        // ResultStep are not taken.
        pub_static::loginstr.SeverPlayMode = 0;
        pub_static::loginstr.SeverSkillMode = 0;
        pub_static::loginstr.SeverJackpotMode = 0;
        engine::app().set_target_frame_rate(60);
        engine::app().set_resolution(1280, 720, true);
    }
    pub_static::game_group = 1;
    shell::destroy_bundle_loader_object();

    PB_DEF = object().get<P_def>();
    PB_DEF->LoadScript();
    G_DEF = object().get<FirstSeriesDef>();
    // The links have to be loaded before the lines below: cbox() and the BeginScript calls all go
    // through PB_DEF or G_DEF.
    G_DEF->ScrptLoading();
    FirstSeriesDef& def = *G_DEF;
    const int lines = def.MAX_LINE();

    begin_framework(*PB_DEF, def, cbox(), params_.community_id, params_.help_wild);

    cbox().BeginScript();
    G_DEF->SNDF->BeginScript();
    PB_DEF->P_BUYF->BeginScript();
    G_DEF->YEGOF->BeginScript();
    G_DEF->EV1F->BeginScript();
    G_DEF->BGACTF->BeginScript();
    PB_DEF->PB_EXTRAF->BeginScript();
    FrameObjectLoad();
    G_DEF->BGACTF->BgKindSet(0);

    pub_static::PubStaticBeginSet(lines);
    for (int k = 0; k <= R_0W; ++k)
        for (int n = 0; n < 3; ++n) PB_DEF->P_HELPF->JumsuSet(k, n, def.WIN_JUMSU_DIM(k, n + 2));

    // The first window: slot j of every reel shows strip position 5 - j.
    for (int i = 0; i < REEL_COUNT; ++i) {
        REEL_STR& r = reelstr[size_t(i)];
        r.count = 0;
        show_first_reel(*PB_DEF, def, i, params_.first_bonus_label);
        // The assignment replaces the whole record, so anything set in it earlier in this loop is
        // lost.
        r = first_reel_motion(def, i, params_.first_speed);
    }

    finish_scene_start(*PB_DEF);
    OnSceneStart();
}

void FirstSeriesMain::step() {
    GameLoop();
    PB_DEF->PB_CAM->FrameUpdate();
    PB_DEF->P_BUTTONF->FPS_Func();
}

void FirstSeriesMain::GameLoop() {
    step_game_loop(*PB_DEF);
    GameStart();
}

// Returns true only in a frame that leaves the game. The play step and its frame update are handed
// over as one callback, so the state machine runs before the shows and the background see its
// result.
bool FirstSeriesMain::GameStart() {
    const bool leave = game_start_step(
        *PB_DEF, GAME_EXIT_SWITCH, [this](bool on) { G_DEF->BGACTF->BgLightOnOff(on); },
        [this] {
            PlayGame();
            PlayFrameUpdate();
        });
    if (!leave) return false;
    leave_game(*PB_DEF, pub_static::GAME_BUNDLE_MODE ? "To_lobby" : "lobby");
    return true;
}

void FirstSeriesMain::PlayFrameUpdate() {
    play_frame_update(*PB_DEF, [this] { ShowsFrameUpdate(); }, [this] { G_DEF->BGACTF->FrameUpdate(); });
}

void FirstSeriesMain::ShowsFrameUpdate() {
    // The event is stepped only while it reports itself running, whereas the preview is stepped on
    // every call and has to tell by itself when it is idle.
    if (G_DEF->EV1F->GetEventStatus()) G_DEF->EV1F->EventAction();
    G_DEF->YEGOF->FrameUpdate();
}

void FirstSeriesMain::FrameObjectLoad() { load_frame_objects(FRAME_OBJECT); }

void FirstSeriesMain::FrameKindSet(int kind) { set_frame_kind(FRAME_OBJECT, kind); }

// ---------------------------------------------------------------- states ---

void FirstSeriesMain::PlayGame() {
    auto& ps = pub_static::playstr;
    switch (ps.reelact) {
    case GSEQ::REEL_READY: {
        // The delay is chosen only while the counter is still 0, so it stays fixed for the rest of
        // the wait. Turbo auto play in the base game gets 40 or 0 frames, everything else 20.
        if (params_.turbo_auto_start && ps.autostartdly == 0)
            auto_start_dly = ps.turbo_spin_sw && ps.autosw && !ps.freespinsw ? (ps.winjum >= 1 ? 40 : 0) : 20;
        if (ps.freespinsw) {
            // Free spins start on this counter without auto play being on, and the break skips the
            // credit check below.
            if (++ps.autostartdly >= auto_start_dly) SpinStartFreeSpin();
            break;
        }
        if (ps.autosw && ++ps.autostartdly >= auto_start_dly) PB_DEF->P_BUTTONF->OnClick_Spin();
        // Negative factors count as 0, and the product is formed in 64 bits so that large bets
        // don't overflow an int. For example 25 x 2 x 10 gives 500, to which extra_bet is added.
        const uint64_t bet = uint64_t(std::max(0, ps.line_par_bet)) * uint64_t(std::max(0, ps.gamelevel)) *
                                 uint64_t(std::max(0, ps.gamebet)) +
                             ps.extra_bet;
        // Testing the kind on show keeps the message from being sent again in each frame of the
        // wait.
        if (ps.credit >= bet && ps.game_msg_kind == 5) Message(1);
        else if (ps.credit < bet && ps.game_msg_kind != 5) Message(5);
        break;
    }
    case GSEQ::REEL_WAIT_NET:
        if (test_mode() || PB_DEF->GLOOP->SpinAnswered()) ps.reelact = GSEQ::REEL_PUSH;
        break;
    case GSEQ::REEL_PUSH:
        ps.dly = 0;
        SpinStartSet();
        if (!ps.freespinsw) Message(2);
        break;
    case GSEQ::REEL_SPIN:
        // The reels move before the check, so the frame in which the last one settles also leaves
        // this state.
        ReelSpinFunc();
        ReelAllstopCheck();
        break;
    case GSEQ::REEL_WILD_EVENT:
        if (WildEventStep()) {
            if (!params_.event_end_keeps_panel) {
                StopButton(false);
                // The switch may be cleared only after the event's step is over, because the
                // default WildEventStep reads it to decide on the redraw.
                cbox().cbox.event1sw = false;
            }
            ps.reelact = EventEndState();
        }
        break;
    case GSEQ::REEL_STOP:
        // An event has redrawn the window by now, so the window read here can differ from
        // spin_.landed. The record is taken before winjum is cleared and the extra win starts.
        record_spin();
        ps.winjum = 0;
        if (!start_extra_win(*PB_DEF)) {
            const int skill = pub_static::loginstr.SeverSkillMode;
            // The skill state needs a base-game spin that won at least 1, line win and extra win
            // together, and that awards no free spins.
            if ((skill == 2 || skill == 3) && !ps.freespinsw && ps.jumsu + ps.addjumsu >= 1 && !cbox().cbox.freespin) {
                ps.reelact = GSEQ::REEL_GAME_SKILL;
            } else {
                ps.reelact = GSEQ::REEL_RESULT;
                BigWinCheck(true);
            }
        }
        ps.dly = 0;
        break;
    case GSEQ::REEL_EXTRA_WIN:
        if (PB_DEF->PB_EXTRAF->ExtraWinPlay()) {
            ps.reelact = GSEQ::REEL_RESULT;
            // The big-win check waits until the extra win has played out; REEL_STOP makes it at
            // once only when there is no extra win to show.
            BigWinCheck(true);
        }
        break;
    case GSEQ::REEL_RESULT:
        ResultStep();
        break;
    case GSEQ::REEL_GAME_SKILL:
        // No skill step exists: the result goes on as a plain one.
        engine::log_debug("skill result: no skill step, the result goes on as a normal one");
        ps.reelact = GSEQ::REEL_RESULT;
        ps.dly = 0;
        BigWinCheck(true);
        break;
    case GSEQ::REEL_PREVIEW_COMMUNITY_EVENT:
        if (!params_.community_preview_pause) {
            // Not a state of this module: the result ends as a plain one.
            engine::log_debug("preview community result: no step, the result ends as a normal one");
            // The counter is already at its limit, so ResultPause raises it to 61 and ends the
            // state in this same frame.
            ps.dly = kJackpotFrames;
        }
        ResultPause();
        break;
    case GSEQ::REEL_JACKPOT_EVENT:
        ResultPause();
        break;
    case GSEQ::REEL_FREESPIN_WIN:
        if (PB_DEF->P_RESULTF->ResultFreeSpinWin()) {
            if (ps.freespinsw) G_DEF->BGACTF->BackFadeSet(true, 0, 0.0f);
            free_spin_award_shown(*PB_DEF, cbox(), params_.free_spins);
        }
        break;
    case GSEQ::REEL_FREESPIN_START:
        if (FreeSpinStart()) free_spins_begin(*PB_DEF);
        break;
    case GSEQ::REEL_FREESPIN_RESULT:
        // The look doesn't start to change back while the free-spin board is still moving.
        if (PB_DEF->PB_FREE_BOARDF->FreeBoardActStatus()) break;
        if (FreeSpinResult()) {
            free_spins_total(G_DEF->MAX_LINE());
            BigWinCheck(true);
            close_free_board(*PB_DEF, cbox().cbox.freesu, params_.free_spins);
        }
        break;
    default:
        // The return value isn't used, so a module's own state has to set reelact itself to get
        // any further.
        ExtraState(ps.reelact);
        break;
    }
}

void FirstSeriesMain::ResultPause() {
    auto& ps = pub_static::playstr;
    // With dly at 0 on entry the first 59 calls return here and the 60th ends the pause.
    if (++ps.dly < kJackpotFrames) return;
    ps.jackpot_game_sw = false;
    if (params_.community_preview_pause) ps.pre_community_game_sw = false;
    PB_DEF->P_BUTTONF->ButtonResultReset();
    Message(3);
    G_DEF->BGACTF->BackFadeSet(true, 0, 0.0f);
    ps.dly = 0;
    ps.reelact = GSEQ::REEL_READY;
}

bool FirstSeriesMain::WildEventStep() {
    // The default redraws the whole window in one call and reports the event as over at once; a
    // module with a longer show returns false until it is done.
    if (cbox().cbox.event1sw) ChangeEventSymbol();
    return true;
}

void FirstSeriesMain::BigWinCheck(bool stop_music) {
    if (big_win_check(*PB_DEF)) {
        G_DEF->BGACTF->BackFadeSet(true, 1, 1.0f);
        // Slot 34 is stopped only during free spins. ResultStep starts it again when spins are
        // left and it isn't playing.
        if (stop_music && pub_static::playstr.freespinsw) snd().Stop(34);
    }
}

void FirstSeriesMain::ResultStep() {
    auto& ps = pub_static::playstr;
    if (!result_shown(*PB_DEF, cbox(), true)) return;
    // This clears the darkening that BigWinCheck set. The branches below may set the veil again,
    // and the later call then counts.
    if (PB_DEF->BIGWINF->GetBigWinEndSw()) G_DEF->BGACTF->BackFadeSet(true, 0, 0.0f);

    const auto& f = params_.free_spins;
    CBOX_STR& c = cbox().cbox;
    // An award is tested first because it can also come during free spins; the new spins then have
    // to be granted before the count of remaining spins is looked at.
    if (c.freespin) {
        G_DEF->BGACTF->BackFadeSet(true, 1, 1.0f);
        free_spin_award(*PB_DEF, c, f, board_spins(), true);
    } else if (!ps.freespinsw) {
        // When a community event and a jackpot are both announced, only this pause runs;
        // ResultPause then clears both flags.
        if (params_.community_preview_pause && pub_static::loginstr.SeverPlayMode == 2 && ps.pre_community_game_sw) {
            ps.dly = 0;
            ps.reelact = GSEQ::REEL_PREVIEW_COMMUNITY_EVENT;
            StopButton(false);
            G_DEF->BGACTF->BackFadeSet(true, 1, 1.0f);
        } else if (params_.jackpot_pause && ps.jackpot_game_sw) {
            ps.dly = 0;
            ps.reelact = GSEQ::REEL_JACKPOT_EVENT;
            StopButton(false);
        } else {
            if (params_.result_clears_event_view) ps.B_view_sw = false;
            ps.reelact = GSEQ::REEL_READY;
            PB_DEF->P_BUTTONF->ButtonResultReset();
            Message(3);
        }
    } else if (pub_static::freestr.su >= 1) {
        if (!snd().IsPlay(34)) snd().Play(34);
        ps.reelact = GSEQ::REEL_READY;
    } else {
        // No spins are left. The count is set to exactly 0 before the closing steps, in case it
        // had gone below.
        G_DEF->BGACTF->BackFadeSet(true, 1, 1.0f);
        pub_static::freestr.su = 0;
        free_spins_over(*PB_DEF, c, f);
    }
}

// ---------------------------------------------------------------- spin start

void FirstSeriesMain::SpinStartFreeSpin() {
    // A free spin enters REEL_PUSH directly and skips REEL_WAIT_NET, so it waits for no spin
    // answer.
    pub_static::playstr.reelact = GSEQ::REEL_PUSH;
    PB_DEF->P_STRINGF->UiTextInfoUpdate();
}

void FirstSeriesMain::ReelSpinStartReset() { reset_spin_start(cbox().cbox); }

void FirstSeriesMain::SpinStartSet() {
    auto& ps = pub_static::playstr;
    if (params_.collect_before_spin) engine::app().collect_memory();
    // The order matters: the old decisions are cleared, Cbox builds the new outcome, and only then
    // can the notes for the record and the reel delays below be read from it.
    ReelSpinStartReset();
    spin_.free = ps.freespinsw;
    cbox().Cbox();
    spin_.target = cbox().spin_amount();
    spin_.event = cbox().cbox.event1sw ? cbox().cbox.event1kind : 0;
    spin_.preview = cbox().cbox.yegonum;

    for (int i = 0; i < REEL_COUNT; ++i) {
        REEL_STR& r = reelstr[size_t(i)];
        r.speed = kStartSpeed;
        // Reel 0 starts at once with a stop delay of 60; reel 4 waits 40 frames and gets 60 + 8 x
        // 4 = 92.
        r.startdly = kStartDelay * i;
        r.stat = 3;
        r.stopdly = kBaseStopDelay + STOP_DLY * i;
        r.dir = 0;
        r.stopcnt = 0;
        r.stopy = 0;
        free_stopact_sw[size_t(i)] = false;
    }
    // This adds to the stop delays set in the loop above, so it has to run after it.
    SpinStartCheck2FreeSymbol();
    spin_.free_left = start_spin_sounds(*PB_DEF, params_.roll_sound_from);
    enter_spin_state();
    const int yego = cbox().cbox.yegonum;
    // Runs after the anticipation, so a quick spin also drops any delay added there. A preview
    // (yegonum not 0) or a free spin keeps the normal timing.
    if ((ps.turbo_spin_sw || ps.fast_spin_sw) && ps.autosw && !ps.freespinsw && yego == 0) {
        for (REEL_STR& r : reelstr) r.startdly = r.stopdly = 0;
        ps.quick_sw = true;
    } else {
        ps.quick_sw = false;
    }
    PB_DEF->P_BUTTONF->SpinSet();
    PB_DEF->P_STRINGF->UiTextInfoUpdate();
    // Comes after SpinSet, so that the lock has the last word on the panel.
    lock_panel_for_spin(*PB_DEF, yego, params_.auto_play_locks_spin);
    G_DEF->EV1F->Reset();
    PB_DEF->P_RESULTF->ResultValueReset();
    PB_DEF->PB_EXTRAF->ExtraWinReset();
    OnSpinStart();
}

void FirstSeriesMain::SpinStartCheck2FreeSymbol() {
    std::array<bool, REEL_COUNT> bonus{}, anticipated{};
    for (int i = 0; i < REEL_COUNT; ++i)
        for (int r = 0; r < rows(i); ++r) {
            bonus[size_t(i)] = bonus[size_t(i)] || LandingMarkFace(i, r) == R_0B;
            anticipated[size_t(i)] = anticipated[size_t(i)] || AnticipationFace(i, r) == R_0B;
        }

    const int next = anticipation_from(anticipated);
    // With next = 2 the delays 76, 84 and 92 become 196, 324 and 452; with the cap they become
    // 196, 204 and 212. The capped form reads its left neighbour's new value, so the loop has to
    // go upwards.
    for (int k = next; k < REEL_COUNT; ++k) {
        REEL_STR& r = reelstr[size_t(k)];
        if (params_.anticipation_cap && k >= 3)
            r.stopdly = reelstr[size_t(k - 1)].stopdly + STOP_DLY;
        else
            r.stopdly += kAnticipation * (k - next + 1);
    }

    if (params_.marks_first_three) {
        // A gap ends the chain: bonus symbols on reels 0 and 2 but not on 1 mark reel 0 alone.
        bool all_before = true;
        for (int i = 0; i < 3; ++i) {
            free_stopact_sw[size_t(i)] = bonus[size_t(i)] && all_before;
            all_before = free_stopact_sw[size_t(i)];
        }
    } else {
        mark_reachable_bonus(bonus, free_stopact_sw);
    }
}

// ---------------------------------------------------------------- motion ---

void FirstSeriesMain::ReelSpinFunc() {
    std::array<bool, REEL_COUNT> wrapped{};
    // Reels are moved from left to right into one shared array, so a reel sees this frame's wraps
    // of the reels before it, while those after it still read false.
    for (int i = 0; i < REEL_COUNT; ++i) ReelMove(i, wrapped[size_t(i)], wrapped);
}

// `wrapped` refers to reel i's own element of `wrapped_now`, so setting it below also shows
// through the array. The symbols move first, with the speed of the frame before, and the reel's
// state is stepped afterwards.
void FirstSeriesMain::ReelMove(int i, bool& wrapped, const std::array<bool, REEL_COUNT>& wrapped_now) {
    auto& ps = pub_static::playstr;
    REEL_STR& r = reelstr[size_t(i)];
    const FirstSeriesDef& def = *G_DEF;
    PUB_Symbol_Spin& sym = reels();
    const int slots = def.view_symbolsu[size_t(i)];
    const int stop_cnt = def.symbol_stop_cnt[size_t(i)];

    if ((r.stat == 3 || r.stat == 4) && r.startdly == 0) {
        const float v = float(int(r.speed));
        begin_reel_frame(sym, i, slots);
        for (int j = 0; j < slots; ++j) {
            int face = def.D_REEL(i, r.count);
            int frame = def.D_REEL_ANI(i, r.count);
            // The hook is called for every slot in every moving frame, whether the slot wraps or
            // not, so it must not count its calls as faces placed.
            SpinFace(i, face, frame);
            if (sym.SpinSymbolLoop(i, j, v, face, frame, r.dir)) {
                sym.SetSymbolSubObject(i, j, 0, face == R_0W ? 1 : 0, params_.bonus_label && face == R_0B);
                wrapped = true;
            }
        }
        end_reel_frame(sym, r, i, slots, stop_cnt, wrapped);
    }

    switch (r.stat) {
    case 3:
        // A delay of 10 holds the reel still for 10 frames; the frame that brings it to 0 doesn't
        // move the reel yet.
        if (r.startdly > 0) {
            --r.startdly;
            break;
        }
        if (ps.faststopsw && r.speed >= MAXSPEED && fast_stop_reached(reelstr, i, wrapped_now)) r.stopdly = 0;
        if (wrapped) step_reel_count(r);
        // From -150 the reel first runs backwards, stands at 0 after 10 steps and reaches 300
        // after 30; the 31st step exceeds the limit. In turbo auto play the speed goes to 150 and
        // then 450, so two steps are enough.
        r.speed += (ps.turbo_spin_sw && ps.autosw && !ps.freespinsw) ? float(MAXSPEED) : float(kAccel);
        if (r.speed > MAXSPEED) top_speed_step(r, MAXSPEED, cbox().cbox.yegonum);
        break;
    case 4:
        // Only frames with a wrap count. With stop_cnt at 4, the first four wraps advance the
        // strip and the fifth lands the reel, its last face placed by the loop above.
        if (!wrapped) break;
        if (r.stopcnt++ < stop_cnt)
            step_reel_count(r);
        else
            Land(i);
        break;
    case 5:
        if (!sym.GetReelStopAniStat(i)) {
            // The hook runs before the record is settled, so it still finds the reel in stat 5.
            OnReelStopped(i);
            settle_reel(r, def.symbol_su[size_t(i)]);
        }
        break;
    default:
        break;
    }
}

void FirstSeriesMain::Land(int i) {
    auto& ps = pub_static::playstr;
    REEL_STR& r = reelstr[size_t(i)];
    const FirstSeriesDef& def = *G_DEF;
    PUB_Symbol_Spin& sym = reels();
    OnReelLanding(i);
    r.stat = 5;
    sym.SetReelStopAnimation(i, r.dir == 0 ? "reel_down_stop" : "reel_up_stop");
    if (free_stopact_sw[size_t(i)])
        mark_bonus_landing(*PB_DEF, i, def.view_symbolsu[size_t(i)], def.symbol_loc[size_t(i)],
                           params_.landing_mark_sound);
    // The glow stays out of a fast stop. In the first form the landing of reel 2 changes nothing,
    // so the glow set by reel 1 remains until reel 3 lands; in either form reel 4 leaves it alone.
    if (!ps.faststopsw && pub_static::freestr.stopcnt > 1) {
        if (params_.glow_hides_after_reel3) {
            if (i < 2) {
                PB_DEF->PB_BNS_EFXF->Free2SymbolEffectSet(true, i + 1, 0);
                snd().Play(P_SND::BONUS_SPIN1_SND);
            } else if (i == 3) {
                PB_DEF->PB_BNS_EFXF->Free2SymbolEffectSet(false, 0, 0);
                snd().Stop(P_SND::BONUS_SPIN1_SND);
            }
        } else if (i <= 3) {
            PB_DEF->PB_BNS_EFXF->Free2SymbolEffectSet(true, i + 1, 0);
            snd().Play(P_SND::BONUS_SPIN1_SND);
        }
    }
    if (!QuietLanding(i)) snd().Play(33);
}

bool FirstSeriesMain::QuietLanding(int i) const { return params_.quiet_covered_reels && reel_covered(cbox(), i, rows(i)); }

void FirstSeriesMain::ReelAllstopCheck() {
    auto& ps = pub_static::playstr;
    if (!all_reels_stood(reelstr)) return;
    end_reel_spin(*PB_DEF, reelstr);
    // The window as the reels landed, before any event redraws it.
    spin_.landed = shown_window(reels(), G_DEF->view_symbolsu, G_DEF->symbol_su);
    // With an event the stop button is left as it is here; it is switched off when REEL_WILD_EVENT
    // ends, unless event_end_keeps_panel is set.
    if (cbox().cbox.event1sw) {
        OnEventStopped();
        ps.reelact = GSEQ::REEL_WILD_EVENT;
    } else {
        StopButton(false);
        ps.reelact = PlainStopState();
    }
}

void FirstSeriesMain::ChangeEventSymbol() {
    const FirstSeriesDef& def = *G_DEF;
    PUB_Symbol_Spin& sym = reels();
    for (int i = 0; i < REEL_COUNT; ++i) {
        const int slots = def.view_symbolsu[size_t(i)];
        for (int j = 0; j < slots; ++j) {
            const int row = sym.GetSymbolDimLoc(i, j, slots);
            // A reel has more slots than the window may show. Slots outside it have no row in the
            // builder's window, so they keep their face and are not looked up.
            if (row < 0 || row >= def.symbol_su[size_t(i)]) continue;
            const int kind = cbox().GetSymbolAttrKind(i, row, 0);
            sym.SymbolKindSet(i, j, kind, 0);
            sym.SetSymbolSubObject(i, j, 0, kind == R_0W ? 1 : 0, params_.bonus_label && kind == R_0B);
        }
    }
    G_DEF->EV1F->EventObjectStatusOff();
}

int FirstSeriesMain::AnticipationFace(int i, int r) const { return cbox().reeldim[i][r]; }
int FirstSeriesMain::LandingMarkFace(int i, int r) const { return cbox().reeldim[i][r]; }

int FirstSeriesMain::shown_kind(int i, int r) const {
    // The games:: prefix is needed because this member hides the free function of the same name.
    return games::shown_kind(reels(), G_DEF->view_symbolsu[size_t(i)], i, r);
}

// ---------------------------------------------------------------- free spins

bool FirstSeriesMain::free_spin_change(bool start) {
    auto& ps = pub_static::playstr;
    // dly has to be 0 at the first call, or the cover and the hook of frame 0 are skipped. The
    // look changes at d = 64 and the 115th call, with d = 114, returns true.
    const int d = ps.dly++;
    if (d == 0) {
        free_spin_cover(*PB_DEF);
        OnFreeSpinChange(start);
    }
    if (d == 64) free_spin_change_at_64(start);
    return d >= 114;
}

void FirstSeriesMain::free_spin_change_at_64(bool start) {
    G_DEF->BGACTF->BackFadeSet(false, 0, 0);
    free_spin_look_swap(*PB_DEF, FRAME_OBJECT, start);
    G_DEF->BGACTF->BgKindSet(start ? 1 : 0);
    // The hook comes last, so a module can adjust the look after the frame and background are set.
    OnFreeSpinLook(start);
}

const std::array<int, 3>& FirstSeriesMain::board_spins() const {
    if (pub_static::playstr.freespinsw && params_.more_free_spins) return *params_.more_free_spins;
    return params_.free_spins;
}

bool FirstSeriesMain::FreeSpinStart() { return free_spin_change(true); }
bool FirstSeriesMain::FreeSpinResult() { return free_spin_change(false); }

// ---------------------------------------------------------------- record ---

void FirstSeriesMain::record_spin() {
    // The window is read from the reels at this moment, while spin_ holds the notes made at the
    // spin start and when the reels stood.
    nlohmann::json rec = games::record_spin(params_.module, spin_, reelstr,
                                            shown_window(reels(), G_DEF->view_symbolsu, G_DEF->symbol_su), cbox(),
                                            board_spins());
    spin_records_.push_back(std::move(rec));
}

}  // namespace games
