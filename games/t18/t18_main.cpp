#include "games/t18/t18_main.h"

#include "games/t18/t18_shows.h"

namespace {

games::FrameParams t18_params() {
    games::FrameParams p = games::second_series_t17_frame();
    p.free_spins = {7, 10, 15};
    // The screen's sleep time-out is left as it is.
    p.never_sleep = false;
    p.start_speed = -150.0f;
    p.accel = 15.0f;
    p.truncate_speed = true;
    p.spin_alpha = 1.0f;
    // The anticipation counts the bonus symbols as the reels land, before
    // the stone drop; the landing marks read the final window, so a bonus
    // symbol that a wild is to cover is not celebrated and counts for no
    // later reel.
    p.anticipation_reads_drawn = true;
    p.free_spin_event_state = true;
    p.event_show_in_wild_state = true;
    p.mystery_reveal = false;
    return p;
}

}  // namespace

t18_main::t18_main() : GameMain(t18_params()) {}

void t18_main::ShowsFrameUpdate() {
    G_DEF->EV1F->FrameUpdate();
    GameMain::ShowsFrameUpdate();
}

void t18_main::OnFreeSpinLook(bool start) { G_DEF->as<t18_event1>()->SetEventCoverKind(start ? 1 : 0); }
