#pragma once
// Game g06: a 5 x 3 window on strip set C with the 30 lines and the common
// pay table, bet 30. Its parameters and sound slots, and its tables class.
#include "games/common/module_frame.h"

using G06PARA = games::ModulePara<"g06">;

// The game's own sound slots (32-34 are every module's, GAME_SND) and the
// sound object each loads.
struct G06SND : games::GAME_SND {
    enum Value : int {
        EV_START_SND = 35,
        EV_BGM = 36,
        EV_HAMMER_UP_SND = 37,
        EV_REEL_READY_SND = 38,
        EV_HAMMER_HIT_SND = 39,
        EV_SYMBOL_GET_SND = 40,
        EV_SYMBOL_GONE_SND = 41,
        EV_HAMMER_STOP_SND = 42,
    };
    static constexpr games::SoundSlot TABLE[] = {
        {EV_START_SND, "40ev_start_snd"},
        {EV_BGM, "41ev_bgm"},
        {EV_HAMMER_UP_SND, "42ev_hammer_up_snd"},
        {EV_REEL_READY_SND, "43ev_reel_ready_snd"},
        {EV_HAMMER_HIT_SND, "44ev_hammer_hit_snd"},
        {EV_SYMBOL_GET_SND, "45ev_symbol_get_snd"},
        {EV_SYMBOL_GONE_SND, "46ev_symbol_gone_snd"},
        {EV_HAMMER_STOP_SND, "47ev_hammer_stop_snd"},
    };
};

class g06_def : public games::GameDef {
public:
    ENGINE_CLASS(g06_def);
    g06_def();
};
