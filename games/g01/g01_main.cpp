/*
 * Passes the game's frame settings to the shared GameMain and adds the kind-3 highlight step when
 * reel 0 lands.
 */
#include "games/g01/g01_main.h"

#include "framework/pub_bonus_efx.h"
#include "framework/pub_sound.h"
#include "session/pub_static.h"

namespace {

games::FrameParams g01_params() {
    games::FrameParams p = games::first_series_frame();
    p.help_wild = true;
    p.free_spins = {10, 10, 25};
    p.first_speed = 0;
    p.first_bonus_label = true;
    p.collect_before_spin = true;
    p.turbo_auto_start = false;
    p.anticipation_follow_from = 3;
    p.marks_first_three = true;
    p.glow_hides_after_reel3 = true;
    p.quiet_covered_reels = true;
    p.jackpot_pause = false;
    p.kind3_glow_stop = true;
    return p;
}

}  // namespace

g01_main::g01_main() : GameMain(g01_params()) {}

bool g01_main::kind3() const { return cbox().cbox.event1sw && cbox().cbox.event1kind == 3; }

// Hands the highlight that the preview's FINISH step put on reel 0 over to reel 4; a fast stop or
// another event kind leaves it alone.
void g01_main::OnReelLanding(int i) {
    if (i != 0 || !kind3() || pub_static::playstr.faststopsw) return;
    PB_DEF->PB_BNS_EFXF->Free2SymbolEffectSet(true, 4, 0);
    snd().Play(P_SND::BONUS_SPIN1_SND);
}
