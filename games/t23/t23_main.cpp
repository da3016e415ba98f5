#include "games/t23/t23_main.h"

#include "games/t23/t23_cbox.h"
#include "games/t23/t23_shows.h"
#include "session/pub_static.h"

namespace {

games::FrameParams t23_params() {
    games::FrameParams p = games::second_series_t17_frame();
    p.free_spins = {7, 10, 15};
    // The screen's sleep time-out is left as it is.
    p.never_sleep = false;
    p.test_mode_clears_jackpot = true;
    p.start_speed = -150.0f;
    p.accel = 15.0f;
    p.truncate_speed = true;
    // Every reel after the second bonus reel waits 120 x k more; the glow
    // follows reels 0-3; the common landing marks.
    p.anticipation_follow_from = std::nullopt;
    p.landing_mark_need.reset();
    p.glow_reels = games::FrameParams::GlowReels{3, std::nullopt};
    p.quiet_covered_reels = true;
    p.extra_win_coins = games::FrameParams::ExtraWinCoins::extra_win_state;
    p.mystery_reveal = false;
    // Every free spin paints its wild reels at the stop, frame row + 1 of the
    // big wild on each of their cells.
    p.free_spin_event_state = true;
    p.redraw_marked_cells = games::FrameParams::MarkedRedraw{.row_frame_kind = 0, .frame = 0};
    p.respin_motion = games::FrameParams::RespinMotion{
        .down_clip = "t23_reel_down_shot_stop",
        .up_clip = "t23_reel_up_shot_stop",
    };
    return p;
}

}  // namespace

t23_main::t23_main() : GameMain(t23_params()) {}

t23_event1& t23_main::event() const { return *sibling<t23_event1>(); }
t23_cbox& t23_main::builder() const { return *sibling<t23_cbox>(); }

void t23_main::OnSpinStart() { NoteOutcomeStops(); }

void t23_main::NoteOutcomeStops() {
    const t23_cbox& b = builder();
    if (!b.respin_on()) return;
    for (int i = 0; i < games::REEL_COUNT; ++i) NoteStop(i, b.outcome().stops[i]);
}

void t23_main::SpinFace(int i, int& kind, int& frame) {
    (void)i;
    if (kind == games::R_0B && pub_static::playstr.freespinsw) {
        kind = games::R_0W;
        frame = 0;
    }
}

void t23_main::OnEventStopped() {
    if (builder().respin_on()) event().SetEvent();
}

void t23_main::BuildShowSteps(std::vector<std::string>& left_out) {
    (void)left_out;
    NoteOutcomeStops();
    builder().LayOutcome();
}

bool t23_main::WildEventStep() {
    t23_cbox& b = builder();
    if (!b.respin_on()) return GameMain::WildEventStep();
    if (!event().EventAction()) return false;
    b.LayOutcome();
    return true;
}

void t23_main::OnFreeSpinLook(bool start) { event().FreeSpinBubbles(start); }
