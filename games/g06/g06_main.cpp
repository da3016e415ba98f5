#include "games/g06/g06_main.h"

namespace {

games::FrameParams g06_params() {
    // The later first-series form, without its pause for an announced
    // community event.
    games::FrameParams p = games::first_series_later_frame();
    p.community_preview_pause = false;
    p.help_wild = true;
    p.free_spins = {7, 10, 15};
    p.quiet_covered_reels = true;
    p.roll_sound_from = 8.5f;
    return p;
}

}  // namespace

g06_main::g06_main() : GameMain(g06_params()) {}

int g06_main::AnticipationFace(int i, int r) const {
    const auto& b = cbox();
    return b.cbox.event1kind == 1 ? b.reelattr[i][r] : b.reeldim[i][r];
}
