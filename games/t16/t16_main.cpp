#include "games/t16/t16_main.h"

#include "framework/pub_cam.h"
#include "framework/pub_sound.h"
#include "framework/pub_symbol_spin.h"
#include "games/t16/t16_cbox.h"
#include "games/t16/t16_shows.h"
#include "session/pub_static.h"

namespace {

games::FrameParams t16_params() {
    games::FrameParams p = games::second_series_t14_frame();
    // After a kind-3 event the glow's sound stops with reel 4's stop clip.
    p.kind3_glow_stop = true;
    // With the event the extra win is the respin's, known at the show's end.
    p.extra_win_coins = games::FrameParams::ExtraWinCoins::after_event;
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
    // A respun reel ran upwards from its stop moved on; once it stands the
    // spin keeps the respin builder's stop.
    REEL_STR& r = reelstr[size_t(i)];
    if (r.dir != 1) return;
    r.num = (r.num + games::STRIP_LENGTH - rows(i) - 1) % games::STRIP_LENGTH;
    r.dir = 0;
}

bool t16_main::WildEventStep() {
    if (!cbox().cbox.event1sw) return true;
    // The event's second step of the frame, as the game's rules have it: the
    // frame's per-frame shows step (ShowsFrameUpdate) has stepped it once
    // already while its act_sw holds, so in state 14 its frame counters run
    // at two counts a frame.
    t16_event1* ev = event();
    return !ev || ev->EventAction();
}

void t16_main::BuildShowSteps(std::vector<std::string>& left_out) {
    (void)left_out;
    t16_event1* ev = event();
    t16_cbox* b = G_DEF->as<t16_cbox>().get();
    if (!event_running() || !ev || !b) return;
    b->Cbox_RespinCbox();
    ev->Event01Pay();
    // Every reel stands on the respin's stop (reel 0 and the reels held
    // whole on their first one).
    for (int i = 0; i < games::REEL_COUNT; ++i) NoteStop(i, reelstr[size_t(i)].num);
}
