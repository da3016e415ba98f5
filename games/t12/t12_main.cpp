#include "games/t12/t12_main.h"

#include "games/t12/t12_shows.h"
#include "session/pub_static.h"

namespace {

games::FrameParams t12_params() {
    games::FrameParams p = games::second_series_frame();
    p.free_spins = {7, 10, 15};
    // In test mode only the server modes are reset; frame rate and screen stay.
    p.test_mode_screen = false;
    p.start_speed = -150.0f;
    p.accel = 15.0f;
    // A spinning reel dims to half; every reel lands with its stop sound.
    p.spin_alpha = 0.5f;
    p.quiet_covered_reels = false;
    p.kind3_glow_stop = false;
    p.texts_after_spin_start = true;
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

int t12_main::EventWildFrame(int kind, int row) const {
    // A whale reel shows one tall wild, rows 0-3 its four parts.
    return kind == T12EVENT::WHALE ? row + 1 : 5;
}

void t12_main::OnFreeSpinLook(bool start) {
    preview().SetFramePos(start);
    event().FreeEventCardSet(start ? 0 : 1);
}
