#include "games/t04/t04_main.h"

namespace {

games::FrameParams t04_params() {
    games::FrameParams p = games::second_series_frame();
    p.free_spins = {7, 10, 15};
    // In test mode only the server modes are reset; frame rate and screen stay.
    p.test_mode_screen = false;
    // A reel's backs fade with its symbols.
    p.dim_backs = true;
    // The panel's texts follow the bet taken by the spin at once.
    p.texts_after_spin_start = true;
    // Only a spin with an event goes through the event state (also in free
    // spins), and every event cell shows the composed face at frame 0.
    p.free_spin_event_state = false;
    p.wild_event_frames = false;
    return p;
}

}  // namespace

t04_main::t04_main() : GameMain(t04_params()) {}
