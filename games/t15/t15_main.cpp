#include "games/t15/t15_main.h"

#include "framework/pub_sound.h"
#include "framework/pub_symbol_spin.h"
#include "games/t15/t15_shows.h"
#include "session/pub_static.h"

namespace {

games::FrameParams t15_params() {
    games::FrameParams p = games::second_series_frame();
    p.free_spins = {10, 10, 15};
    p.dim_backs = true;
    p.light_switch = false;
    // Reels below 3 are held 120 x their place after the second bonus reel,
    // reels 3 and 4 follow the one before; landing marks on reels 0-2; the
    // glow after reels 0 and 1, hidden at reel 3.
    p.anticipation_cap = true;
    p.marks_first_three = true;
    p.glow_hides_after_reel3 = true;
    // The reel-stop sound on every landing.
    p.quiet_covered_reels = false;
    p.mystery_keeps_label = true;
    p.free_spin_tables = games::free_spin_tables("t15");
    return p;
}

bool free_spins() { return pub_static::playstr.freespinsw; }

}  // namespace

t15_main::t15_main() : GameMain(t15_params()) {}

t15_event1* t15_main::event() const { return sibling<t15_event1>().get(); }

void t15_main::SpinFace(int i, int& kind, int& frame) {
    if (i == 0 && kind == games::R_QB && free_spins()) {
        kind = games::R_0W;
        frame = 0;
    }
}

void t15_main::OnReelLanding(int i) {
    const games::GameBuilder& b = cbox();
    bool all_balls = true;
    for (int r = 0; r < rows(0); ++r) all_balls = all_balls && b.reelattr[0][r] == games::R_QB;
    if (!free_spins() && !all_balls) return;
    bool landed = false;
    for (int r = 0; r < rows(i); ++r) landed = landed || b.reelattr[i][r] == games::R_QB;
    if (!landed) return;
    const int slots = G_DEF->view_symbolsu[size_t(i)];
    for (int j = 0; j < slots; ++j) {
        const int row = reels().GetSymbolDimLoc(i, j, slots);
        if (row >= 0 && row < rows(i) && reels().GetSymbolKind(i, j) == games::R_QB)
            reels().SetSymbolAnimation(i, j, ANI_KIND::WILD_WIN);
    }
    snd().Play(T15SND::EV1_BALL_STOP_SND);
}

void t15_main::OnEventStopped() {
    if (t15_event1* ev = event()) ev->SetEvent();
}

bool t15_main::WildEventStep() {
    t15_event1* ev = event();
    if (!ev) return true;
    if (free_spins()) return ev->FreeSpinEvent();
    if (!cbox().cbox.event1sw) return true;
    return ev->EventAction();
}
