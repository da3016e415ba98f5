/*
 * Runs the second series' game scene: start() loads and links the scripts, step() then drives one
 * frame, and PlayGame() moves the play state in playstr.reelact from spin start through reel
 * motion, event, extra win and result back to ready. The builder composes the outcome before the
 * reels move, and the reel code brings that finished window to rest, so nothing here decides a
 * win. The global playstr and freestr carry the state shared with the framework, while reelstr
 * holds each reel's motion and spin_ collects what the spin's record needs. Series differences
 * come in through params_ and the On... and Own... hooks.
 */
#include "games/common/second_series_frame.h"

#include <algorithm>
#include <string>

#include "engine/engine.h"
#include "framework/p_bigwin.h"
#include "framework/p_gameloop.h"
#include "framework/p_help.h"
#include "framework/pg_buttoncheck.h"
#include "framework/pg_buyfunc.h"
#include "framework/pg_result.h"
#include "framework/pg_string.h"
#include "framework/pub_bonus_efx.h"
#include "framework/pub_cam.h"
#include "framework/pub_com_game.h"
#include "framework/pub_extra_win.h"
#include "framework/pub_freeboard.h"
#include "framework/pub_sound.h"
#include "framework/pub_symbol_spin.h"
#include "games/common/game_frame_links.h"
#include "games/common/spin_record.h"
#include "session/enums.h"
#include "session/pub_static.h"
#include "shell/bundles.h"
#include "shell/p_autoback.h"

namespace games {
namespace {

bool test_mode() { return pub_static::GAME_TEST_MODE; }

}  // namespace

// ---------------------------------------------------------------- tables ---

template class SeriesDef<SecondSeriesMain, SecondSeriesBuilder, SecondSeriesSound, SecondSeriesPreview, SecondSeriesEvent, SecondSeriesBgact>;

// ---------------------------------------------------------------- builder --

void SecondSeriesBuilder::BeginScript() {
    link_script(G_DEF, PB_DEF);
    // The builder gets a raw pointer into the main object's reelstr, so that object has to outlive
    // the builder's use of it.
    if (G_DEF && G_DEF->MAINFUNC) bind_reels(G_DEF->MAINFUNC->reelstr.data());
}

// In test mode a normal spin takes its amount from the test panel, unless use_test_jumsu says that
// one is already set. It has to be in place before Cbox() runs the search.
void SecondSeriesBuilder::Compose() {
    if (test_mode() && !pub_static::playstr.freespinsw && !use_test_jumsu) test_jumsu = PB_DEF->P_BUTTONF->TestCboxJumsu();
    Cbox();
}

void SecondSeriesBuilder::StartPreview() {
    if (G_DEF) G_DEF->YEGOF->StartSet();
}

void SecondSeriesEvent::BeginScript() {
    link_script(G_DEF, PB_DEF);
}

void SecondSeriesPreview::BeginScript() {
    link_script(G_DEF, PB_DEF);
}

// Ends the preview's hold on the reels: the preview number is cleared, the stop button works again
// and the stops are spread out. With per_reel 10, reel 0 gets nothing more, reel 1 gets 10 and
// reel 2 gets 20, on top of the delays already set.
void SecondSeriesPreview::ReleaseReels(int per_reel) {
    G_DEF->CBOXF->cbox.yegonum = 0;
    PB_DEF->P_BUTTONF->Button_stop->interactable = true;
    auto& reels = G_DEF->MAINFUNC->reelstr;
    for (int i = 0; i < REEL_COUNT; ++i) reels[size_t(i)].stopdly += per_reel * i;
}

// ---------------------------------------------------------------- background

void SecondSeriesBgact::BeginScript() {
    link_script(G_DEF, PB_DEF);
}

// Setting and stepping the veil share BgStr: this call gives it a switch and a type, and
// BackFadeAct carries the veil on from there.
void SecondSeriesBgact::BackFadeSet(bool sw, int type) { veil_set(fadewhite_bg_spt.get(), BgStr, sw, type); }

void SecondSeriesBgact::BackFadeAct() { veil_step(fadewhite_bg_spt.get(), BgStr); }

// ---------------------------------------------------------------- sounds ---

// ---------------------------------------------------------------- main -----

SecondSeriesMain::SecondSeriesMain(SecondFrameParams params)
    : params_(std::move(params)), max_speed_(params_.max_speed) {}

// These accessors dereference without a check, so they can be used only after start() has set
// G_DEF and PB_DEF.
SecondSeriesBuilder& SecondSeriesMain::cbox() const { return *G_DEF->CBOXF; }
PG_buttoncheck& SecondSeriesMain::panel() const { return *PB_DEF->P_BUTTONF; }
PUB_Sound& SecondSeriesMain::snd() const { return *PB_DEF->PB_SNDF; }
PUB_Symbol_Spin& SecondSeriesMain::reels() const { return *PB_DEF->PB_SYM_SPINF; }
bool SecondSeriesMain::in_free() const { return pub_static::playstr.freespinsw; }

void SecondSeriesMain::StopButton(bool on) { set_stop_button(*PB_DEF, on); }

void SecondSeriesMain::Message(int kind) { show_message(*PB_DEF, kind); }

void SecondSeriesMain::start() {
    if (test_mode()) {
        pub_static::loginstr.SeverPlayMode = 0;
        pub_static::loginstr.SeverSkillMode = 0;
        if (params_.test_mode_screen) {
            engine::app().set_target_frame_rate(60);
            engine::app().set_resolution(1280, 720, true);
        }
    }
    pub_static::game_group = 0;
    shell::destroy_bundle_loader_object();

    // Both definition objects must be fetched and loaded before anything below, since the
    // accessors and every BeginScript call go through them.
    PB_DEF = object().get<P_def>();
    PB_DEF->LoadScript();
    G_DEF = object().get<SecondSeriesDef>();
    G_DEF->ScrptLoading();
    SecondSeriesDef& def = *G_DEF;
    P_def& fw = *PB_DEF;
    const int lines = def.MAX_LINE();

    begin_framework(fw, def, cbox(), params_.community_id, true);

    cbox().BeginScript();
    def.SNDF->BeginScript();
    fw.P_BUYF->BeginScript();
    def.YEGOF->BeginScript();
    def.EV1F->BeginScript();
    def.BGACTF->BeginScript();
    fw.PB_EXTRAF->BeginScript();
    FrameObjectLoad();
    def.BGACTF->BgKindSet(0);

    pub_static::PubStaticBeginSet(pub_static::ConvertJumsu(lines));
    // Copies the pay table to the help pages in converted amounts. The two tables count columns
    // differently: three of a kind is read from column 2 and written to column 0, five of a kind
    // goes from column 4 to column 2.
    for (int k = 0; k <= R_0W; ++k)
        for (int n = 3; n <= 5; ++n)
            fw.P_HELPF->JumsuSet(k, n - 3, pub_static::ConvertJumsu(def.WIN_JUMSU_DIM(k, n - 1)));

    // The first window: slot j of every reel shows strip position 5 - j.
    for (int i = 0; i < REEL_COUNT; ++i) {
        show_first_reel(fw, def, i, true);
        reelstr[size_t(i)] = first_reel_motion(def, i, 0.0f);
    }

    finish_scene_start(fw);
    engine::app().set_sleep_timeout(engine::Application::kNeverSleep);
    if (engine::Scene* scene = engine::scenes().current()) {
        scene->ambient_color = {0, 0, 0, 1};
        scene->ambient_intensity = 0;
    }
    OnSceneStart();
}

void SecondSeriesMain::step() {
    GameLoop();
    PB_DEF->PB_CAM->FrameUpdate();
    panel().FPS_Func();
}

// GameStart's result is not needed here, because it has already left the game by the time it
// returns true.
void SecondSeriesMain::GameLoop() {
    step_game_loop(*PB_DEF);
    GameStart();
}

// Hands the framework two callbacks, one for the lights and one for a frame of play, and returns
// true only after leave_game has been called.
bool SecondSeriesMain::GameStart() {
    const bool leave = game_start_step(
        *PB_DEF, GAME_EXIT_SWITCH,
        [this](bool on) {
            if (params_.light_switch) G_DEF->BGACTF->BgLightOnOff(on);
        },
        [this] {
            PlayGame();
            PlayFrameUpdate();
        });
    if (!leave) return false;
    leave_game(*PB_DEF, "To_lobby");
    return true;
}

void SecondSeriesMain::PlayFrameUpdate() {
    play_frame_update(*PB_DEF, [this] { ShowsFrameUpdate(); }, [this] { G_DEF->BGACTF->FrameUpdate(); });
}

void SecondSeriesMain::ShowsFrameUpdate() { G_DEF->YEGOF->FrameUpdate(); }

void SecondSeriesMain::FrameObjectLoad() { load_frame_objects(FRAME_OBJECT); }

void SecondSeriesMain::FrameKindSet(int kind) { set_frame_kind(FRAME_OBJECT, kind); }

// ---------------------------------------------------------------- states ---

void SecondSeriesMain::PlayGame() {
    // One call handles one state. The switch reads reelact once, so a state set inside a case is
    // first acted on in the next call.
    auto& ps = pub_static::playstr;
    const auto& f = params_.free_spins;
    // A module's own state step comes first; when it returns true, the common handling is skipped
    // for this frame.
    if (OwnStateStep(ps.reelact)) return;
    switch (ps.reelact) {
    case GSEQ::REEL_READY: {
        if (ps.freespinsw) {
            // Free spins start by themselves after the delay and leave the case here, so neither
            // the autoplay switch nor the credit check applies to them.
            if (++ps.autostartdly >= kAutoStart) SpinStartFreeSpin();
            break;
        }
        if (ps.autosw && ++ps.autostartdly >= kAutoStart) panel().OnClick_Spin();
        // The message kind is compared as well as the credit, so a message is set only on a
        // change: with a bet of 100, a credit of 90 brings message 5, and a credit of 100 brings
        // message 1 back.
        const uint64_t bet = PG_buttoncheck::TotalBet();
        if (ps.credit < bet && ps.game_msg_kind != 5) Message(5);
        else if (ps.credit >= bet && ps.game_msg_kind == 5) Message(1);
        break;
    }
    case GSEQ::REEL_WAIT_NET:
        // Test mode has no server answer to wait for and goes on at once.
        if (test_mode() || PB_DEF->GLOOP->SpinAnswered()) ps.reelact = GSEQ::REEL_PUSH;
        break;
    case GSEQ::REEL_PUSH:
        ps.dly = 0;
        SpinStartSet();
        if (!ps.freespinsw) Message(2);
        break;
    case GSEQ::REEL_SPIN:
        // Motion comes before the check, so the frame in which the last reel settles is also the
        // one that ends the spin.
        ReelSpinFunc();
        ReelAllstopCheck();
        break;
    case GSEQ::REEL_WILD_EVENT:
        if (WildEventStep()) {
            StopButton(false);
            // The event switch is cleared only after the redraw, which still reads it. From here
            // on it no longer tells whether the spin had an event; spin_.event keeps that for the
            // record.
            cbox().cbox.event1sw = false;
            ps.reelact = GSEQ::REEL_STOP;
        }
        break;
    case GSEQ::REEL_STOP:
        ++ps.dly;
        // The record is taken before winjum is cleared and before any extra-win or result show
        // begins.
        record_spin();
        ps.winjum = 0;
        // Without extra win the result starts now; otherwise REEL_EXTRA_WIN makes the same move,
        // with the same big-win check, once its show has ended. Free spins get the check only with
        // free_spin_big_win set.
        if (!start_extra_win(*PB_DEF)) {
            ps.reelact = GSEQ::REEL_RESULT;
            if (!ps.freespinsw || params_.free_spin_big_win) BigWinCheck();
        }
        ps.dly = 0;
        break;
    case GSEQ::REEL_EXTRA_WIN:
        if (PB_DEF->PB_EXTRAF->ExtraWinPlay()) {
            ps.reelact = GSEQ::REEL_RESULT;
            if (!ps.freespinsw || params_.free_spin_big_win) BigWinCheck();
        }
        break;
    case GSEQ::REEL_RESULT:
        ResultStep();
        break;
    case GSEQ::REEL_PREVIEW_COMMUNITY_EVENT:
    case GSEQ::REEL_PREVIEW_MOVE_CREDIT:
        // States 21 and 22 have no show of their own: should anything enter
        // them, they go on as a normal result instead of holding play.
        ps.reelact = GSEQ::REEL_RESULT;
        ps.dly = 0;
        BigWinCheck();
        break;
    case GSEQ::REEL_JACKPOT_EVENT:
        // The jackpot pause ends like a finished result: after its frames the
        // switch is cleared and play is ready again.
        if (++ps.dly >= kJackpotFrames) {
            // If the switch stayed on, the next normal result would enter the pause again.
            ps.jackpot_game_sw = false;
            ps.dly = 0;
            panel().ButtonResultReset();
            Message(3);
            G_DEF->BGACTF->BackFadeSet(true, 0);
            ps.reelact = GSEQ::REEL_READY;
        }
        break;
    case GSEQ::REEL_FREESPIN_WIN:
        if (PB_DEF->P_RESULTF->ResultFreeSpinWin()) {
            if (ps.freespinsw) G_DEF->BGACTF->BackFadeSet(true, 0);
            free_spin_award_shown(*PB_DEF, cbox(), f);
        }
        break;
    case GSEQ::REEL_FREESPIN_START:
        if (FreeSpinStart()) free_spins_begin(*PB_DEF);
        break;
    case GSEQ::REEL_FREESPIN_RESULT:
        // The free board has to finish its own movement first; until then the closing change does
        // not count its frames.
        if (PB_DEF->PB_FREE_BOARDF->FreeBoardActStatus()) break;
        if (FreeSpinResult()) {
            free_spins_total(G_DEF->MAX_LINE());
            BigWinCheck();
            close_free_board(*PB_DEF, cbox().cbox.freesu, f);
        }
        break;
    case GSEQ::REEL_TWO_TOUCH:
        TwoTouchSecondSet();
        break;
    case GSEQ::REEL_PREVIEW_TOUCH:
        FreeViewNextAct();
        break;
    default:
        ExtraState(ps.reelact);
        break;
    }
}

// When a big win begins, the veil goes to type 1 and, in free spins, sound 34 stops. ResultStep
// starts that sound again if more free spins follow.
void SecondSeriesMain::BigWinCheck() {
    if (big_win_check(*PB_DEF)) {
        G_DEF->BGACTF->BackFadeSet(true, 1);
        if (pub_static::playstr.freespinsw) snd().Stop(34);
    }
}

void SecondSeriesMain::ResultStep() {
    auto& ps = pub_static::playstr;
    // Nothing below runs until the result has been shown in full, so the choice of the next state
    // is made after the show.
    if (!result_shown(*PB_DEF, cbox(), false)) return;
    if (PB_DEF->BIGWINF->GetBigWinEndSw()) G_DEF->BGACTF->BackFadeSet(true, 0);

    const auto& f = params_.free_spins;
    CBOX_STR& c = cbox().cbox;
    auto& fs = pub_static::freestr;
    // An award is tested first, also in free spins. A retrigger on the last free spin is therefore
    // handled before a spin count of 0 can close the round.
    if (c.freespin) {
        G_DEF->BGACTF->BackFadeSet(true, 1);
        free_spin_award(*PB_DEF, c, f, f, params_.award_wait_music);
    } else if (!ps.freespinsw) {
        if (ps.jackpot_game_sw && params_.jackpot_pause) {
            ps.dly = 0;
            ps.reelact = GSEQ::REEL_JACKPOT_EVENT;
            StopButton(false);
        } else {
            ps.reelact = GSEQ::REEL_READY;
            ps.B_view_sw = false;
            panel().ButtonResultReset();
            Message(3);
        }
    } else if (fs.su > 0) {
        // The sound is started only if it is not playing, so it runs on unbroken from spin to spin
        // and comes back after a big win stopped it.
        if (!snd().IsPlay(34)) snd().Play(34);
        ps.reelact = GSEQ::REEL_READY;
    } else {
        G_DEF->BGACTF->BackFadeSet(true, 1);
        // This branch takes any count of 0 or less, so the count is brought back to exactly 0.
        fs.su = 0;
        if (params_.remove_extra_win) PB_DEF->PB_EXTRAF->ExtraWinRemove();
        free_spins_over(*PB_DEF, c, f);
    }
}

// ---------------------------------------------------------------- spin start

void SecondSeriesMain::SpinStartFreeSpin() {
    // A free spin goes straight to REEL_PUSH, past the panel's spin click and the wait for the
    // server.
    pub_static::playstr.reelact = GSEQ::REEL_PUSH;
    PB_DEF->P_STRINGF->UiTextInfoUpdate();
}

void SecondSeriesMain::ReelSpinStartReset() {
    // Has to run before Compose(), which fills the same cbox with the new outcome.
    CBOX_STR& c = cbox().cbox;
    reset_spin_start(c);
    c.bonusjum = 0;
}

// Sets up a spin in a fixed order: clear the old outcome, compose the new one, note it in spin_,
// set the reel timings, then stretch them for the bonus wait. The later steps read what the
// earlier ones wrote.
void SecondSeriesMain::SpinStartSet() {
    auto& ps = pub_static::playstr;
    ReelSpinStartReset();
    spin_.free = ps.freespinsw;
    cbox().Compose();
    spin_.target = cbox().spin_amount();
    // The event kind; in free spins the free-spin overlay's.
    spin_.event = cbox().cbox.event1sw || ps.freespinsw ? std::max(0, cbox().cbox.event1kind) : 0;
    spin_.preview = cbox().cbox.yegonum;

    // Kept in a member because ReelMove compares against it in every frame of this spin.
    max_speed_ = ps.freespinsw ? params_.free_max_speed : params_.max_speed;
    const int stop_step = ps.freespinsw ? params_.free_stop_step : params_.stop_step;
    for (int i = 0; i < REEL_COUNT; ++i) {
        REEL_STR& r = reelstr[size_t(i)];
        r.speed = params_.start_speed;
        r.al = 1.0f;
        r.dir = 0;
        // Starts are staggered from left to right: with a start_step of 4, reel 0 moves at once
        // and reel 3 after 12 frames. The stops are spread the same way by stop_step.
        r.startdly = params_.start_step * i;
        r.stat = 3;
        r.stopdly = kBaseStopDelay + stop_step * i;
        r.stopcnt = 0;
        free_stopact_sw[size_t(i)] = false;
    }
    // Must follow the loop above, because it adds to the stop delays set there and writes
    // free_stopact_sw, which the loop clears.
    SpinStartCheck2FreeSymbol();
    spin_.free_left = start_spin_sounds(*PB_DEF, 0);
    enter_spin_state();
    panel().SpinSet();
    lock_panel_for_spin(*PB_DEF, cbox().cbox.yegonum, params_.auto_locks_spin);
    G_DEF->EV1F->Reset();
    PB_DEF->P_RESULTF->ResultValueReset();
    PB_DEF->PB_EXTRAF->ExtraWinReset();
    OnSpinStart();
}

// Notes for each reel whether any row of the composed window holds a bonus symbol, then uses that
// for both the longer waits and the landing marks.
void SecondSeriesMain::SpinStartCheck2FreeSymbol() {
    const SecondSeriesBuilder& b = cbox();
    std::array<bool, REEL_COUNT> bonus{};
    for (int i = 0; i < REEL_COUNT; ++i)
        for (int r = 0; r < rows(i); ++r)
            bonus[size_t(i)] = bonus[size_t(i)] || b.GetSymbolAttrKind(i, r, params_.anticipation_window) == R_0B;

    // After the second bonus reel every later reel waits 120 frames more per
    // reel of distance.
    const int next = anticipation_from(bonus);
    // If the wait starts at reel 2, reels 2, 3 and 4 stop 120, 240 and 360 frames later. A start
    // at REEL_COUNT leaves all delays as they are.
    for (int k = next; k < REEL_COUNT; ++k) reelstr[size_t(k)].stopdly += kAnticipation * (k - next + 1);

    // A bonus symbol is celebrated on landing only while three can still be
    // reached: reel 3 needs one earlier bonus reel, reel 4 two.
    mark_reachable_bonus(bonus, free_stopact_sw);
}

// ---------------------------------------------------------------- motion ---

void SecondSeriesMain::TintReel(int i, float al) {
    // Only the alpha changes, on every slot of the reel, including those outside the visible rows;
    // the symbol backs follow only with dim_backs set.
    const engine::Rgba col{1, 1, 1, al};
    const int slots = G_DEF->view_symbolsu[size_t(i)];
    for (int j = 0; j < slots; ++j) {
        reels().SetSymbolColor(i, j, col);
        if (params_.dim_backs) reels().SymbolBackColorSet(i, j, col);
    }
}

void SecondSeriesMain::ReelSpinFunc() {
    // The flags start false in every frame and the reels move in index order, so a reel sees this
    // frame's wraps of the reels before it, while those after it still read false.
    std::array<bool, REEL_COUNT> wrapped{};
    for (int i = 0; i < REEL_COUNT; ++i) ReelMove(i, wrapped[size_t(i)], wrapped);
}

void SecondSeriesMain::ReelMove(int i, bool& wrapped, const std::array<bool, REEL_COUNT>& wrapped_now) {
    auto& ps = pub_static::playstr;
    REEL_STR& r = reelstr[size_t(i)];
    const SecondSeriesDef& def = *G_DEF;
    PUB_Symbol_Spin& sym = reels();
    const int slots = def.view_symbolsu[size_t(i)];
    const int stop_cnt = def.symbol_stop_cnt[size_t(i)];

    if ((r.stat == 3 || r.stat == 4) && r.startdly == 0) {
        // The speed is read once for the whole reel, so all its slots move by the same amount. The
        // changes made further down count from the next frame.
        const float v = r.speed;
        begin_reel_frame(sym, i, slots);
        for (int j = 0; j < slots; ++j) {
            // r.count does not move inside this loop: every slot is offered the same strip symbol,
            // and one that wraps round takes it.
            const int face = def.D_REEL(i, r.count);
            if (sym.SpinSymbolLoop(i, j, v, face, def.D_REEL_ANI(i, r.count), r.dir)) {
                sym.SetSymbolSubObject(i, j, 0, face == R_0W ? 1 : 0, face == R_0B);
                wrapped = true;
            }
        }
        end_reel_frame(sym, r, i, slots, stop_cnt, wrapped);
    }

    // In state 3 a reel waits for its start and then spins, in state 4 it counts wraps until it
    // lands, and in state 5 it plays its stop animation.
    switch (r.stat) {
    case 5:
        if (r.al < 1.0f) {
            r.al = std::min(1.0f, r.al + 0.1f);
            TintReel(i, r.al);
        } else if (params_.tint_every_frame) {
            TintReel(i, r.al);
        }
        // The reel settles only when its stop animation has ended; the fade back to full alpha
        // runs beside it.
        if (!sym.GetReelStopAniStat(i)) {
            settle_reel(r, def.symbol_su[size_t(i)]);
            OnReelStopped(i);
        }
        break;
    case 4:
        if (r.al < 1.0f) {
            r.al = std::min(1.0f, r.al + 0.1f);
            TintReel(i, r.al);
        } else if (params_.tint_every_frame) {
            TintReel(i, r.al);
        }
        // Only a wrap counts towards the stop. The old value is compared before the increment:
        // from 0 with a stop_cnt of 5, the first five wraps step the strip and the sixth lands the
        // reel.
        if (!wrapped) break;
        if (r.stopcnt++ == stop_cnt)
            Land(i);
        else
            step_reel_count(r);
        break;
    case 3:
        // The motion above ran before this count, so the reel first moves in the frame after the
        // delay reaches 0.
        if (r.startdly > 0) {
            --r.startdly;
            break;
        }
        // A fast stop waits until the reel is at full speed, then only drops the remaining delay;
        // the reel still goes through its normal stopping states.
        if (ps.faststopsw && r.speed >= float(max_speed_) && fast_stop_reached(reelstr, i, wrapped_now))
            r.stopdly = 0;
        if (wrapped) step_reel_count(r);
        if (r.al > params_.spin_alpha) {
            r.al = std::max(params_.spin_alpha, r.al - 0.05f);
            TintReel(i, r.al);
        } else if (params_.tint_every_frame) {
            TintReel(i, r.al);
        }
        r.speed += params_.accel;
        // The limit must be passed, not just reached: from 10 with an accel of 2 and a maximum of
        // 20, the fifth frame gives 20 and the sixth, at 22, is the first to call top_speed_step.
        if (r.speed > float(max_speed_)) top_speed_step(r, float(max_speed_), cbox().cbox.yegonum);
        break;
    default:
        break;
    }
}

void SecondSeriesMain::LandingAnticipation(int i) {
    // The effect goes on the next reel, i + 1, so the last reel has none to announce.
    if (i > 3) return;
    PB_DEF->PB_BNS_EFXF->Free2SymbolEffectSet(true, i + 1, 0);
    snd().Play(P_SND::BONUS_SPIN1_SND);
}

void SecondSeriesMain::OnReelStopped(int i) {
    const CBOX_STR& c = cbox().cbox;
    if (i == REEL_COUNT - 1 && c.event1sw && c.event1kind == 3) snd().Stop(P_SND::BONUS_SPIN1_SND);
}

void SecondSeriesMain::Land(int i) {
    auto& ps = pub_static::playstr;
    REEL_STR& r = reelstr[size_t(i)];
    const SecondSeriesDef& def = *G_DEF;
    PUB_Symbol_Spin& sym = reels();
    OnReelLanding(i);
    r.stat = 5;
    sym.SetReelStopAnimation(i, r.dir == 0 ? "reel_down_stop" : "reel_up_stop");
    // Only reels marked at spin start get the bonus landing. A negative row means there is no
    // landing row to pass on to the hook.
    if (free_stopact_sw[size_t(i)]) {
        const int row = mark_bonus_landing(*PB_DEF, i, def.view_symbolsu[size_t(i)], def.symbol_loc[size_t(i)],
                                           params_.bonus_land_sound);
        if (row >= 0) OnBonusLanding(i, row);
    }
    // A fast stop leaves the anticipation out, even when enough bonus reels have landed.
    if (!ps.faststopsw && pub_static::freestr.stopcnt >= params_.anticipation_after) LandingAnticipation(i);
    // A reel that the event overlay covers whole lands without its stop sound.
    if (!reel_covered(cbox(), i, rows(i))) snd().Play(33);
}

void SecondSeriesMain::ReelAllstopCheck() {
    auto& ps = pub_static::playstr;
    if (!all_reels_stood(reelstr)) return;
    end_reel_spin(*PB_DEF, reelstr);
    // The window as the reels landed, before any event redraws it.
    spin_.landed = shown_window();
    ps.reelact = AllStopNext();
    // If an event follows, the stop button is left alone here and REEL_WILD_EVENT turns it off
    // when the event is done.
    if (ps.reelact != GSEQ::REEL_WILD_EVENT) StopButton(false);
}

int SecondSeriesMain::AllStopNext() {
    // Every free spin passes through the event state, with or without event1sw, so its window is
    // always redrawn from the composed symbols.
    return cbox().cbox.event1sw || in_free() ? GSEQ::REEL_WILD_EVENT : GSEQ::REEL_STOP;
}

bool SecondSeriesMain::WildEventStep() {
    if (in_free() || cbox().cbox.event1sw) ChangeEventSymbol();
    return true;
}

// Kind 1 uses frame 1 on every row; kind 2 has a frame for each row, so rows 0, 1 and 2 show
// frames 2, 3 and 4. The -1 tells ChangeEventSymbol to draw the plain symbols instead.
int SecondSeriesMain::EventWildFrame(int kind, int row) const {
    if (kind == 1) return 1;
    if (kind == 2) return row + 2;
    return -1;
}

bool SecondSeriesMain::EventWildCell(int i, int row) const { return cbox().wild_str[i][row].reelkind == R_0W; }

void SecondSeriesMain::ChangeEventSymbol() {
    const SecondSeriesDef& def = *G_DEF;
    PUB_Symbol_Spin& sym = reels();
    const SecondSeriesBuilder& b = cbox();
    for (int i = 0; i < REEL_COUNT; ++i) {
        const int slots = def.view_symbolsu[size_t(i)];
        for (int j = 0; j < slots; ++j) {
            // A slot's index does not say where it stands, so its row is looked up; slots outside
            // the visible rows are left as they are.
            const int row = sym.GetSymbolDimLoc(i, j, slots);
            if (row < 0 || row >= def.symbol_su[size_t(i)]) continue;
            const int kind = b.GetSymbolAttrKind(i, row, 0);
            const int frame = EventWildFrame(b.cbox.event1kind, row);
            // Without a wild frame each visible cell takes its composed symbol. With one, only the
            // cells marked in wild_str change, and the others keep what landed.
            if (frame < 0)
                sym.SymbolKindSet(i, j, kind, 0);
            else if (EventWildCell(i, row))
                sym.SymbolKindSet(i, j, R_0W, frame);
            sym.SetSymbolSubObject(i, j, 0, kind == R_0W ? 1 : 0, kind == R_0B);
        }
    }
    // The overlay goes off last, when the symbols under it already show the result.
    G_DEF->EV1F->EventObjectStatusOff();
}

int SecondSeriesMain::shown_kind(int i, int r) const {
    // The games:: prefix is needed, since the plain name would find this member function and not
    // the shared one.
    return games::shown_kind(reels(), G_DEF->view_symbolsu[size_t(i)], i, r);
}

nlohmann::json SecondSeriesMain::shown_window() const {
    return games::shown_window(reels(), G_DEF->view_symbolsu, G_DEF->symbol_su);
}

// ---------------------------------------------------------------- free spins

bool SecondSeriesMain::free_spin_change(bool start) {
    auto& ps = pub_static::playstr;
    // Counts frames from the state's start, so dly has to be 0 on entry or the cover step is
    // missed. The closing change first waits free_end_delay frames: with 30, d runs from -30 and
    // the cover comes on the 31st call.
    const int d = ps.dly++ - (start ? 0 : params_.free_end_delay);
    if (d == 0) free_spin_cover(*PB_DEF);
    // The background and frame are swapped 64 frames after the cover starts, and the change
    // reports its end 50 frames later.
    if (d == 64) {
        G_DEF->BGACTF->BackFadeSet(false, 0);
        free_spin_look_swap(*PB_DEF, FRAME_OBJECT, start);
        G_DEF->BGACTF->BgKindSet(start ? 1 : 0);
        OnFreeSpinLook(start);
    }
    return d >= 114;
}

bool SecondSeriesMain::FreeSpinStart() { return free_spin_change(true); }
bool SecondSeriesMain::FreeSpinResult() { return free_spin_change(false); }

// ---------------------------------------------------------------- dormant --

void SecondSeriesMain::TwoTouchSecondSet() {
    auto& ps = pub_static::playstr;
    // With neither switch set, a new spin is started first, after every slot and its back has been
    // put to full white to undo the spin's dimming.
    if (!ps.quick_spin_sw && !ps.two_touch_sw) {
        for (int i = 0; i < REEL_COUNT; ++i)
            for (int j = 0; j < G_DEF->view_symbolsu[size_t(i)]; ++j) {
                reels().SetSymbolColor(i, j, engine::Rgba::white());
                reels().SymbolBackColorSet(i, j, engine::Rgba::white());
            }
        SpinStartSet();
        Message(2);
        PB_DEF->P_STRINGF->TwoTouchResultStringUpdate(false);
    }
    // Starting the spin above may have changed the state, so the frame count below goes on only in
    // the two-touch state.
    if (ps.reelact != GSEQ::REEL_TWO_TOUCH) return;
    ++ps.dly;
    if (ps.dly == 1) PB_DEF->P_STRINGF->TwoTouchResultStringUpdate(true);
    if (ps.dly >= 30) {
        PB_DEF->P_STRINGF->TwoTouchResultStringUpdate(false);
        Message(1);
        // A quick spin skips the reel motion and goes straight to REEL_STOP, where the spin is
        // recorded and paid like any other.
        if (ps.quick_spin_sw) {
            ps.two_touch_sw = false;
            ps.quick_spin_sw = false;
            ps.reelact = GSEQ::REEL_STOP;
            ps.dly = 0;
        }
    }
}

void SecondSeriesMain::FreeViewNextAct() {
    auto& ps = pub_static::playstr;
    // Holds the state until the exit switch is set, then clears it so that one exit is acted on
    // once.
    if (!ps.preview_exit_sw) return;
    ps.preview_exit_sw = false;
    ps.reelact = GSEQ::REEL_READY;
    Message(1);
    panel().ButtonResultReset();
    PB_DEF->P_STRINGF->PreViewWinJumsu(false, 0);
}

// ---------------------------------------------------------------- record ---

void SecondSeriesMain::record_spin() {
    // The window is read as it stands now, after any event redraw, while spin_.landed keeps the
    // one the reels stopped on; the record gets both.
    nlohmann::json rec =
        games::record_spin(params_.module, spin_, reelstr, shown_window(), cbox(), params_.free_spins);
    spin_records_.push_back(std::move(rec));
}

}  // namespace games
