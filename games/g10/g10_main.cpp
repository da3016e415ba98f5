#include "games/g10/g10_main.h"

#include "session/pub_static.h"

namespace {

games::FrameParams g10_params() {
    games::FrameParams p = games::first_series_later_plain_frame();
    p.free_spins = {7, 10, 15};
    // A reel whose four cells are all covered lands silently.
    p.quiet_covered_reels = true;
    return p;
}

}  // namespace

g10_main::g10_main() : GameMain(g10_params()) {}

bool g10_main::WildEventStep() {
    auto& ps = pub_static::playstr;
    ++ps.dly;
    if (ps.dly == kRevealFrame) ChangeEventSymbol();
    if (ps.dly < kResultFrame) return false;
    ps.dly = 0;
    return true;
}
