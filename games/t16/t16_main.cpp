#include "games/t16/t16_main.h"

#include "framework/pub_cam.h"
#include "framework/pub_extra_win.h"
#include "framework/pub_sound.h"
#include "framework/pub_symbol_spin.h"
#include "games/t16/t16_shows.h"
#include "session/pub_static.h"

namespace {

games::FrameParams t16_params() {
    games::FrameParams p = games::second_series_frame();
    p.free_spins = {10, 10, 15};
    p.test_mode_screen = false;
    p.dim_backs = true;
    p.light_switch = false;
    // Reels below 3 are held 120 x their place after the second bonus reel,
    // reels 3 and 4 follow the one before; landing marks on reels 0-2; the
    // glow after reels 0 and 1, hidden at reel 3.
    p.anticipation_cap = true;
    p.marks_first_three = true;
    p.glow_hides_after_reel3 = true;
    // The reel-stop sound on every landing.
    p.quiet_covered_reels = false;
    // Only a spin with the event goes through the event state.
    p.free_spin_event_state = false;
    return p;
}

const engine::Rgba kEventBox{1, 0, 1, 1};

}  // namespace

t16_main::t16_main() : GameMain(t16_params()) {}

t16_event1* t16_main::event() const { return sibling<t16_event1>().get(); }

bool t16_main::event_running() const {
    const CBOX_STR& c = cbox().cbox;
    return c.event1sw && c.event1kind == T16EVENT::HOLD_AND_RESPIN;
}

void t16_main::OnReelStart(int i) {
    if (event_running())
        if (t16_event1* ev = event()) ev->Event01SpinReelStartPtc(i);
}

bool t16_main::FastStopReel(int i, bool cascade) const {
    if (!event_running()) return GameMain::FastStopReel(i, cascade);
    // While the event runs the stop button shortens reel 0 alone.
    return pub_static::playstr.faststopsw && i == 0;
}

void t16_main::OnReelLanding(int i) {
    if (!event_running()) return;
    t16_event1* ev = event();
    // Reel 0 lands once: it is held whole and never respins.
    if (i == 0 && ev) {
        StopButton(false);
        cbox().cbox.yegonum = 1;
        ev->SetEvent();
        ev->Event01FirstReelPtc();
    }
    const auto& ws = cbox().wild_str;
    bool marked = false;
    for (int r = 0; r < rows(i); ++r) marked = marked || ws[i][r].act;
    if (!marked) return;
    snd().Play(T16SND::EV1_3STOP_SND);
    PB_DEF->PB_CAM->ShakeCameraSetAll(true, 0.1f, 15);
    const int slots = G_DEF->view_symbolsu[size_t(i)];
    for (int j = 0; j < slots; ++j) {
        const int row = reels().GetSymbolDimLoc(i, j, slots);
        if (row < 0 || row >= rows(i) || !ws[i][row].act) continue;
        reels().SetSymbolAnimation(i, j, ANI_KIND::WIN);
        reels().SetSymbolWinbox(i, j, true, kEventBox);
    }
}

void t16_main::OnReelStopped(int i) {
    // A respun reel ran upwards from its stop moved on; the spin keeps the
    // builder's stop.
    REEL_STR& r = reelstr[size_t(i)];
    if (r.dir == 1) r.num = (r.num + games::STRIP_LENGTH - t16_event1::kUpShift) % games::STRIP_LENGTH;
}

bool t16_main::WildEventStep() {
    if (!cbox().cbox.event1sw) return true;
    t16_event1* ev = event();
    if (ev && !ev->EventAction()) return false;
    // The extra win of the respin's split.
    PB_DEF->PB_EXTRAF->ExtraWinReset();
    return true;
}
