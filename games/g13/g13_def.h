#pragma once
// Game g13: a 5 x 4 window on strip set D with the first 40 of the 50 lines
// and the common pay table, bet 40. Its parameters and sound slots, and its
// tables class.
#include "games/common/module_frame.h"

using G13PARA = games::ModulePara<"g13">;

// The game's own sound slots (32-34 are every module's, GAME_SND) and the
// sound object each loads.
struct G13SND : games::GAME_SND {
    enum Value : int {
        YEGO_START_SND = 35,
        YEGO_FAIL_SND = 36,
        EV_BGM = 37,
        EV_WILD_STOP_SND = 38,
        EV_SYMBOL_STOP_SND = 39,
        EV_OBJECT_OUT_SND = 40,
        YEGO_SUCCESS_SND = 41,
        EV_MOVE_DOWN_SND = 42,
        EV_HIT_SND = 43,
    };
    static constexpr games::SoundSlot TABLE[] = {
        {YEGO_START_SND, "40ev_yego_start_snd"},
        {YEGO_FAIL_SND, "41ev_yego_fail_snd"},
        {EV_BGM, "42ev_bgm"},
        {EV_WILD_STOP_SND, "43ev_wild_stop_snd"},
        {EV_SYMBOL_STOP_SND, "44ev_symbol_stop_snd"},
        {EV_OBJECT_OUT_SND, "45ev_object_out_snd"},
        {YEGO_SUCCESS_SND, "46ev_yego_success_snd"},
        {EV_MOVE_DOWN_SND, "47ev_move_down_snd"},
        {EV_HIT_SND, "48ev_hit_snd"},
    };
};

class g13_def : public games::GameDef {
public:
    ENGINE_CLASS(g13_def);
    g13_def();
};
