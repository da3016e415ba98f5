#include "games/t04/t04_main.h"

#include "framework/pg_string.h"
#include "session/enums.h"

namespace {

games::FrameParams t04_params() {
    games::FrameParams p = games::second_series_frame();
    p.free_spins = {7, 10, 15};
    // In test mode only the server modes are reset; frame rate and screen stay.
    p.test_mode_screen = false;
    // A reel's backs fade with its symbols.
    p.dim_backs = true;
    return p;
}

}  // namespace

t04_main::t04_main() : GameMain(t04_params()) {}

void t04_main::OnSpinStart() {
    // The panel's texts follow the bet taken by the spin at once.
    PB_DEF->P_STRINGF->UiTextInfoUpdate();
}

int t04_main::AllStopNext() { return cbox().cbox.event1sw ? GSEQ::REEL_WILD_EVENT : GSEQ::REEL_STOP; }

int t04_main::EventWildFrame(int, int) const {
    // Every event cell shows the composed face at frame 0.
    return -1;
}
