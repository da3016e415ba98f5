#include "games/t01/t01_main.h"

#include "engine/engine.h"
#include "framework/pg_string.h"
#include "framework/pub_bonus_efx.h"
#include "framework/pub_sound.h"
#include "framework/pub_symbol_spin.h"
#include "session/enums.h"
#include "session/pub_static.h"

namespace {

games::FrameParams t01_params() {
    games::FrameParams p = games::second_series_frame();
    p.free_spins = {10, 10, 15};
    // A community event runs alone: the background light stays as it is.
    p.light_switch = false;
    // The change out of free spins begins 30 frames after their end.
    p.free_end_delay = 30;
    // The spin button stays as it is under auto play.
    p.auto_play_locks_spin = false;
    // The result has no jackpot pause, no waiting music after an award and
    // leaves the extra win at the end of free spins.
    p.award_wait_music = false;
    p.jackpot_pause = false;
    p.remove_extra_win = false;
    // In test mode the jackpot mode is cleared too.
    p.test_mode_clears_jackpot = true;
    // After two bonus reels the reels below 3 wait 120 frames more per reel
    // of distance, reels 3 and 4 stop 18 frames after the reel before them;
    // a landing bonus symbol is celebrated only in an unbroken run from reel
    // 0; the glow moves on after reels 0 and 1 and is hidden after reel 3.
    p.anticipation_follow_from = 3;
    p.marks_first_three = true;
    p.glow_hides_after_reel3 = true;
    // Only a spin with an event goes through the event state, whose redraw
    // puts the composed faces on every cell.
    p.free_spin_event_state = false;
    p.wild_event_frames = false;
    // The panel's texts follow the bet taken by the spin at once.
    p.texts_after_spin_start = true;
    return p;
}

}  // namespace

t01_main::t01_main() : GameMain(t01_params()) {}


void t01_main::OnReelStopped(int i) {
    const int slots = G_DEF->view_symbolsu[size_t(i)];
    for (int j = 0; j < slots; ++j) reels().SetSymbolColor(i, j, engine::Rgba{1, 1, 1, 1});
}
