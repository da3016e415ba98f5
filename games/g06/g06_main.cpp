#include "games/g06/g06_main.h"

namespace {

games::FrameParams g06_params() {
    games::FrameParams p;
    p.module = "g06";
    p.community_id = "G06_WUNDAL_FERISTO";
    p.help_wild = true;
    p.free_spins = {7, 10, 15};
    p.turbo_auto_start = true;
    p.anticipation_cap = false;
    p.marks_first_three = false;
    p.glow_hides_after_reel3 = false;
    p.quiet_covered_reels = true;
    p.jackpot_pause = true;
    p.roll_sound_from = 8.5f;
    return p;
}

}  // namespace

g06_main::g06_main() : FirstSeriesMain(g06_params()) {}

int g06_main::AnticipationFace(int i, int r) const {
    const auto& b = cbox();
    return b.cbox.event1kind == 1 ? b.reelattr[i][r] : b.reeldim[i][r];
}
