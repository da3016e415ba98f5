/*
 * Sets g03's frame values and overrides the faces of event reels while they spin. SpinFace writes
 * kind and frame only when a case below applies; otherwise the caller's values stay as they were.
 */
#include "games/g03/g03_main.h"

#include "games/g03/g03_event1.h"
#include "games/g03/g03_yego.h"

namespace {

games::FrameParams g03_params() {
    // The later first-series form, without its pause for an announced
    // community event.
    games::FrameParams p = games::first_series_later_frame();
    p.community_preview_pause = false;
    p.free_spins = {7, 10, 15};
    p.first_bonus_label = false;
    p.bonus_label = false;
    p.quiet_covered_reels = true;
    return p;
}

}  // namespace

g03_main::g03_main() : GameMain(g03_params()) {}

void g03_main::SpinFace(int i, int& kind, int& frame) {
    const CBOX_STR& c = cbox().cbox;
    if (!c.event1sw) return;
    if (c.event1kind == 2) {
        const auto* ev = G_DEF->as<g03_event1>().get();
        if (ev && ev->EventGetStakedReelSw(i)) {
            kind = c.evsymbol_kind1;
            frame = 0;
        }
    } else if (c.event1kind == 1 && i == 0 && c.evsymbol_kind1 >= 0) {
        const auto* yego = G_DEF->as<g03_yego>().get();
        // Reel 0 keeps its faces until the preview's attack sets this flag, or if there is no
        // preview object.
        if (!yego || !yego->YegoStr.first_reel_start_sw) return;
        frame = 0;
        if (reelstr[0].stat == 4) kind = c.evsymbol_kind1;
    }
}
