#include "games/t06/t06_main.h"

#include "framework/pg_string.h"
#include "framework/pub_cam.h"
#include "framework/pub_extra_win.h"
#include "framework/pub_freeboard.h"
#include "framework/pub_sound.h"
#include "framework/pub_symbol_spin.h"
#include "games/t06/t06_shows.h"
#include "session/enums.h"
#include "session/pub_static.h"

namespace {

games::FrameParams t06_params() {
    games::FrameParams p = games::second_series_frame();
    // Every award gives three free spins, whatever its bonus symbols.
    p.free_spins = {3, 3, 3};
    // In test mode only the server modes are reset; frame rate and screen stay.
    p.test_mode_screen = false;
    // The background has no light to switch.
    p.light_switch = false;
    p.start_speed = -150.0f;
    p.accel = 15.0f;
    p.max_speed = t06_main::kNormalSpeed;
    p.free_max_speed = t06_main::kFreeSpeed;
    p.stop_step = t06_main::kStopStep;
    p.free_stop_step = 10 * t06_main::kStopStep;
    p.start_step = t06_main::kStartStep;
    p.tint_every_frame = true;
    // Every bonus landing plays the same sound; the "anticipation" step runs
    // on every landing (it only restarts the free-spin roll, see below).
    p.landing_mark_sound = P_SND::FREE05_SND;
    p.anticipation_after = 0;
    // Free spins show no big win.
    p.free_spin_big_win = false;
    // The reels' stop clips end without a sound of their own.
    p.kind3_glow_stop = false;
    p.texts_after_spin_start = true;
    return p;
}

// Frames of a free spin's result: the flash on the first, the next spin or
// the end of free spins on the last.
constexpr int kFreeResultFlash = 1;
constexpr int kFreeResultEnd = 60;

}  // namespace

t06_main::t06_main() : GameMain(t06_params()) {}

t06_event1* t06_main::ladder() const { return G_DEF->as<t06_event1>().get(); }

void t06_main::SpinStartCheck2FreeSymbol() {
    // Every reel whose window shows a bonus symbol celebrates its landing;
    // no reel waits longer for it.
    const games::GameBuilder& b = cbox();
    for (int i = 0; i < games::REEL_COUNT; ++i)
        for (int r = 0; r < rows(i); ++r)
            if (b.GetSymbolAttrKind(i, r, 0) == games::R_0B) free_stopact_sw[size_t(i)] = true;
}

void t06_main::OnSpinStart() {
    if (pub_static::playstr.freespinsw) snd().Play(P_SND::BONUS_SPIN1_SND);
}

void t06_main::TintReel(int i, float al) {
    // Free spins tint the reels dark blue with the bonus faces white; a reel
    // that has begun its landing clip shows at full alpha.
    const bool free = pub_static::playstr.freespinsw;
    const float a = reelstr[size_t(i)].stat == 5 ? 1.0f : al;
    PUB_Symbol_Spin& sym = reels();
    for (int j = 0; j < G_DEF->view_symbolsu[size_t(i)]; ++j) {
        engine::Rgba col{1, 1, 1, a};
        if (free) col = sym.GetSymbolKind(i, j) == games::R_0B ? engine::Rgba::white() : engine::Rgba{0, 0, 0.7f, 1};
        sym.SetSymbolColor(i, j, col);
    }
}

void t06_main::OnBonusLanding(int i, int row) {
    if (!pub_static::playstr.freespinsw) return;
    if (t06_event1* ev = ladder()) ev->AddFreeHitSu(i, row);
}

void t06_main::LandingAnticipation(int i) {
    // No anticipation: in free spins the roll restarts as each of reels 0-3 lands.
    if (pub_static::playstr.freespinsw && i <= 3) snd().Play(P_SND::BONUS_SPIN1_SND);
}

int t06_main::AllStopNext() {
    StopButton(false);
    return cbox().cbox.event1sw ? GSEQ::REEL_WILD_EVENT : GSEQ::REEL_STOP;
}

int t06_main::EventWildFrame(int kind, int row) const {
    // A big-wild reel shows one tall wild: rows 0-3 take frames 1-4.
    return kind == T06EVENT::BIG_WILD ? row + 1 : -1;
}

bool t06_main::OwnStateStep(int state) {
    if (state == GSEQ::REEL_RESULT && pub_static::playstr.freespinsw) return FreeSpinResultStep();
    return false;
}

bool t06_main::FreeSpinResultStep() {
    // A free spin's result: no line count-up, no win tune, no big win. The
    // spin's pay goes into the free-spin total; after the last spin the
    // total board.
    auto& ps = pub_static::playstr;
    auto& fs = pub_static::freestr;
    ++ps.dly;
    if (ps.dly == kFreeResultFlash) {
        if (fs.su > 0) {
            PB_DEF->PB_CAM->FadeSet(true, 1, {1, 1, 0, 1}, 0.02f);
            snd().Play(T06SND::EV_FREE_SET_SND);
        }
        fs.totjum += ps.jumsu + ps.addjumsu - ps.winjum;
        ps.winjum = ps.jumsu + ps.addjumsu;
        PB_DEF->P_STRINGF->UiTextInfoUpdate();
    }
    if (ps.dly < kFreeResultEnd) return true;
    ps.skipsw = false;
    ps.dly = 0;
    if (fs.su > 0) {
        if (!snd().IsPlay(T06SND::FREESPIN_BGM)) snd().Play(T06SND::FREESPIN_BGM);
        ps.reelact = GSEQ::REEL_READY;
        return true;
    }
    G_DEF->BGACTF->BackFadeSet(true, 1);
    fs.su = 0;
    ps.reelact = GSEQ::REEL_FREESPIN_RESULT;
    StopButton(false);
    ps.winjum = 0;
    PB_DEF->PB_FREE_BOARDF->FreeBoardSet(3, 0, fs.totjum, cbox().cbox.freesu, 7, 10, 15);
    PB_DEF->PB_EXTRAF->ExtraWinTextSetActive(false);
    return true;
}

void t06_main::OnFreeSpinLook(bool start) {
    t06_event1* ev = ladder();
    if (start) {
        if (ev) ev->SetFreeSpinEvent(true);
        return;
    }
    if (ev) {
        ev->Reset();
        ev->SetFreeSpinEvent(false);
    }
    for (int i = 0; i < games::REEL_COUNT; ++i)
        for (int j = 0; j < G_DEF->view_symbolsu[size_t(i)]; ++j) reels().SetSymbolColor(i, j, engine::Rgba::white());
}

void t06_main::BuildShowSteps(std::vector<std::string>& left_out) {
    if (pub_static::playstr.freespinsw) left_out.emplace_back("ladder");
}
