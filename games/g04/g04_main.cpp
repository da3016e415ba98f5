#include "games/g04/g04_main.h"

#include "games/g04/g04_cbox.h"
#include "games/g04/g04_event1.h"

namespace {

games::FrameParams g04_params() {
    // The later first-series form, without its pause for an announced
    // community event.
    games::FrameParams p = games::first_series_later_frame();
    p.community_preview_pause = false;
    p.free_spins = {7, 10, 15};
    p.first_bonus_label = false;
    p.bonus_label = false;
    p.collect_before_spin = false;
    p.auto_play_locks_spin = false;
    p.quiet_covered_reels = true;
    p.result_clears_event_view = true;
    return p;
}

}  // namespace

g04_main::g04_main() : GameMain(g04_params()) {}

bool g04_main::first3() const { return cbox().cbox.event1sw && cbox().cbox.event1kind == 3; }

// The First3 event's reel 0 and its cells are shown only after the stop:
// the reels land on the window the strips show, and the anticipation and
// the landing marks read that one.
int g04_main::AnticipationFace(int i, int r) const { return cbox().GetSymbolAttrKind(i, r, first3() ? 1 : 0); }
int g04_main::LandingMarkFace(int i, int r) const { return AnticipationFace(i, r); }

bool g04_main::QuietLanding(int i) const { return !first3() && GameMain::QuietLanding(i); }

void g04_main::OnEventStopped() {
    if (first3()) G_DEF->as<g04_event1>()->EventFirst3Set();
}

bool g04_main::WildEventStep() {
    if (first3() && !G_DEF->as<g04_event1>()->EventFirst3Action()) return false;
    return GameMain::WildEventStep();
}
