#include "games/t03/t03_main.h"

#include "framework/pg_string.h"
#include "games/t03/t03_shows.h"

namespace {

games::FrameParams t03_params() {
    games::FrameParams p = games::second_series_frame();
    p.free_spins = {7, 10, 15};
    // In test mode only the server modes are reset; frame rate and screen stay.
    p.test_mode_screen = false;
    // t03's background has no light to switch.
    p.light_switch = false;
    // The panel's texts follow the bet taken by the spin at once.
    p.texts_after_spin_start = true;
    return p;
}

}  // namespace

t03_main::t03_main() : GameMain(t03_params()) {}


void t03_main::OnFreeSpinLook(bool start) {
    if (auto* ev = G_DEF->as<t03_event1>().get()) ev->FreeEventSet(start);
}

int t03_main::EventWildFrame(int kind, int row) const {
    // Wild reels show one tall wild (frames 2-4 by row); wild cells are drawn
    // from the composed window.
    return kind == T03EVENT::WILD_REELS ? row + 2 : -1;
}
