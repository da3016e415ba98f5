#pragma once
// Game g03: a 5 x 3 window on strip set C with the 30 lines and the common
// pay table, bet 30. Its parameters and sound slots, and its tables class.
#include "games/common/module_frame.h"

using G03PARA = games::ModulePara<"g03">;

// The game's own sound slots (32-34 are every module's, GAME_SND) and the
// sound object each loads.
struct G03SND : games::GAME_SND {
    enum Value : int {
        EV_BGM = 35,
        EV_TYRANNO_CRY_SND = 36,
        EV_TRICERAPTOR_CRY_SND = 37,
        EV_STAGO_CRY_SND = 38,
        EV_MINI_DINO_MOVE_SND = 39,
        EV_DINO_STEP_SND = 40,
        EV_MINI_HIT_SND = 41,
        EV_BIG_HIT_SND = 42,
        EV_FIRST_REEL_STOP_SND = 43,
        EV_SYMBOL_UP_SND = 44,
        YEGO_START_SND = 45,
    };
    static constexpr games::SoundSlot TABLE[] = {
        {EV_BGM, "40ev_bgm"},
        {EV_TYRANNO_CRY_SND, "41ev_tyranno_snd"},
        {EV_TRICERAPTOR_CRY_SND, "42ev_triceraptor_snd"},
        {EV_STAGO_CRY_SND, "43ev_stago_snd"},
        {EV_MINI_DINO_MOVE_SND, "44ev_mini_dino_move_snd"},
        {EV_DINO_STEP_SND, "45ev_dino_step_snd"},
        {EV_MINI_HIT_SND, "46ev_mini_hit_snd"},
        {EV_BIG_HIT_SND, "47ev_big_hit_snd"},
        {EV_FIRST_REEL_STOP_SND, "48ev_first_reel_stop_snd"},
        {EV_SYMBOL_UP_SND, "49ev_symbol_up_snd"},
        {YEGO_START_SND, "50yego_start_snd"},
    };
};

class g03_def : public games::GameDef {
public:
    ENGINE_CLASS(g03_def);
    g03_def();
};
