#include "games/t12/t12_main.h"

#include "games/t12/t12_shows.h"
#include "session/pub_static.h"

namespace {

games::FrameParams t12_params() {
    games::FrameParams p = games::second_series_t07_frame();
    // A spinning reel dims to half.
    p.spin_alpha = 0.5f;
    // The show runs while the reels spin: the event state only redraws the
    // event's cells (a whale reel as one tall wild), and every free spin,
    // which always carries an event, goes through it.
    p.event_show_in_wild_state = false;
    p.free_spin_event_state = true;
    return p;
}

}  // namespace

t12_main::t12_main() : GameMain(t12_params()) {}

t12_event1& t12_main::event() const { return *G_DEF->as<t12_event1>(); }
t12_yego& t12_main::preview() const { return *G_DEF->as<t12_yego>(); }

void t12_main::ShowsFrameUpdate() {
    event().FrameUpdate();
    preview().FrameUpdate();
}

void t12_main::OnSpinStart() {
    if (!pub_static::playstr.freespinsw) event().EventCardDownSet();
}

void t12_main::OnReelLanding(int i) {
    const CBOX_STR& c = cbox().cbox;
    if (c.event1sw && c.event1kind == T12EVENT::WHALE) event().Event3ReelAllWildSet(i);
}

void t12_main::OnFreeSpinLook(bool start) {
    preview().SetFramePos(start);
    event().FreeEventCardSet(start ? 0 : 1);
}
