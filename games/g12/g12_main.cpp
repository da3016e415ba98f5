#include "games/g12/g12_main.h"

#include "games/g12/g12_event1.h"

namespace {

games::FrameParams g12_params() {
    games::FrameParams p = games::first_series_later_frame();
    p.help_wild = true;
    p.free_spins = {7, 10, 15};
    // Every reel lands with the stop sound, struck or not.
    p.quiet_covered_reels = false;
    p.result_clears_event_view = true;
    // Under auto play the spin button keeps the state the panel gave it.
    p.auto_play_locks_spin = false;
    return p;
}

}  // namespace

g12_main::g12_main() : GameMain(g12_params()) {}

void g12_main::SpinFace(int i, int& kind, int& frame) {
    if (!cbox().cbox.event1sw) return;
    const auto* ev = G_DEF->as<g12_event1>().get();
    if (!ev) return;
    const int struck = ev->GetEvReelSymbolLKind(i);
    if (struck == -1) return;
    kind = struck;
    frame = 0;
}
