/*
 * Adjusts the shared g13 frame parameters before the base class takes them, changing two labels
 * and the music slot.
 */
#include "games/g15/g15_main.h"

#include "games/g15/g15_def.h"

namespace {

games::FrameParams g15_params() {
    games::FrameParams p = games::first_series_g13_frame();
    p.first_bonus_label = false;
    p.bonus_label = false;
    p.base_music_slot = G15SND::NORMAL_BACK_BGM;
    return p;
}

}  // namespace

g15_main::g15_main() : GameMain(g15_params()) {}
