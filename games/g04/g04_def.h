#pragma once
// Game g04 "CUBRIL HASKOV": a 5 x 3 window on strip set C with the 30 lines
// and the common pay table, bet 30. Its parameters and sound slots, and its
// tables class.
#include "games/common/module_frame.h"

using G04PARA = games::ModulePara<"g04">;

// The game's own sound slots (32-34 are every module's, GAME_SND) and the
// sound object each loads.
struct G04SND : games::GAME_SND {
    enum Value : int {
        EV_START_SND = 35,
        EV_TRAIN_MOVE_SND = 36,
        EV_DRAW_MISS_SND = 37,
        EV_DRAW_START_SND = 38,
        EV_SMALL_WILD_SND = 39,
        EV_BIG_WILD_SND = 40,
        EV_SIDE_TRAIN_COME_SND = 41,
        EV_HIT_SND = 42,
        EV_SMALL_UP_SND = 43,
        EV_YEGO_START_SND = 44,
    };
    static constexpr games::SoundSlot TABLE[] = {
        {EV_START_SND, "40ev_start_snd"},
        {EV_TRAIN_MOVE_SND, "41ev_train_move_snd"},
        {EV_DRAW_MISS_SND, "42ev_draw_miss_snd"},
        {EV_DRAW_START_SND, "43ev_draw_start_snd"},
        {EV_SMALL_WILD_SND, "44ev_small_wild_snd"},
        {EV_BIG_WILD_SND, "45ev_big_wild_snd"},
        {EV_SIDE_TRAIN_COME_SND, "46ev_side_train_come_snd"},
        {EV_HIT_SND, "47ev_hit_snd"},
        {EV_SMALL_UP_SND, "48ev_small_up_snd"},
        {EV_YEGO_START_SND, "49yego_start_snd"},
    };
};

class g04_def : public games::GameDef {
public:
    ENGINE_CLASS(g04_def);
    g04_def();
};
