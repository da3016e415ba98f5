#include "games/t07/t07_main.h"

#include "games/common/show_helpers.h"
#include "games/t07/t07_shows.h"

namespace {

games::FrameParams t07_params() {
    games::FrameParams p = games::second_series_t07_frame();
    p.free_spins = {7, 10, 15};
    p.anticipation_reads_drawn = true;
    p.landing_marks_read_drawn = true;
    return p;
}

}  // namespace

t07_main::t07_main() : GameMain(t07_params()) {}

t07_yego& t07_main::preview() const { return *G_DEF->as<t07_yego>(); }

void t07_main::OnSpinStart() { preview().YegoSymbolAniReset(); }

void t07_main::OnReelLanding(int i) {
    // With an event the left figure comes in as reel 0 lands and the right
    // one as reel 4 lands; without one the left figure 1 time in 5.
    if (cbox().cbox.event1sw) {
        if (i == 0) preview().YegoSymbolAni(t07_yego::LEFT_COME);
        if (i == games::REEL_COUNT - 1) preview().YegoSymbolAni(t07_yego::RIGHT_COME);
    } else if (i == 0 && games::shows::from_to(0, 4) == 3) {
        preview().YegoSymbolAni(t07_yego::LEFT_COME);
    }
}
