#pragma once
// Game g12: a 5 x 4 window on strip set D with the first 40 of the 50 lines
// and the common pay table, bet 40. Its parameters and sound slots, and its
// tables class.
#include "games/common/module_frame.h"

using G12PARA = games::ModulePara<"g12">;

// The game's own sound slots (32-34 are every module's, GAME_SND) and the
// sound object each loads.
struct G12SND : games::GAME_SND {
    enum Value : int {
        EV_START_SND = 35,
        EV_HOLE_COME_SND = 36,
        EV_DRAW_SND = 37,
        EV_HIT_MISS_SND = 38,
        EV_HIT_SUCCESS_SND = 39,
        EV_BOOM_SND = 40,
        EV_MISS_SND = 41,
        EV_HIT_HOLD_SND = 42,
        EV_END_SND = 43,
        EV_SPEAR_BIG_COME_SND = 44,
    };
    static constexpr games::SoundSlot TABLE[] = {
        {EV_START_SND, "40ev_start_snd"},
        {EV_HOLE_COME_SND, "41ev_hole_come_snd"},
        {EV_DRAW_SND, "42ev_draw_snd"},
        {EV_HIT_MISS_SND, "43ev_hit_miss_snd"},
        {EV_HIT_SUCCESS_SND, "44ev_hit_success_snd"},
        {EV_BOOM_SND, "45ev_boom_snd"},
        {EV_MISS_SND, "46ev_miss_snd"},
        {EV_HIT_HOLD_SND, "47ev_hit_hold_snd"},
        {EV_END_SND, "48ev_end_snd"},
        {EV_SPEAR_BIG_COME_SND, "49ev_spear_big_come_snd"},
    };
};

class g12_def : public games::GameDef {
public:
    ENGINE_CLASS(g12_def);
    g12_def();
};
