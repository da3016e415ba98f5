#include "games/t05/t05_main.h"

#include "framework/pg_string.h"
#include "games/t05/t05_shows.h"

namespace {

games::FrameParams t05_params() {
    games::FrameParams p = games::second_series_frame();
    p.free_spins = {7, 10, 15};
    // In test mode only the server modes are reset; frame rate and screen stay.
    p.test_mode_screen = false;
    // t05's background has no light to switch.
    p.light_switch = false;
    // The panel's texts follow the bet taken by the spin at once.
    p.texts_after_spin_start = true;
    return p;
}

}  // namespace

t05_main::t05_main() : GameMain(t05_params()) {}


void t05_main::OnFreeSpinLook(bool start) {
    if (auto* ev = G_DEF->as<t05_event1>().get()) ev->FreeSpinEventStartSet(start);
}

int t05_main::EventWildFrame(int kind, int row) const {
    (void)row;
    // A bull cell shows the wild in the spin's colour: frame 1 red, 2 black.
    return kind == kT05BullOverlay ? cbox().cbox.evsymbol_kind1 + 1 : -1;
}

bool t05_main::EventWildCell(int i, int row) const { return cbox().wild_str[i][row].reelkind >= 0; }
