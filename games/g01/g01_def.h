#pragma once
// Game g01: a 5 x 3 window on strip set A with the 30 lines and the common
// pay table, bet 30. Its parameters and sound slots, and its tables class.
#include "games/common/module_frame.h"

using G01PARA = games::ModulePara<"g01">;

// The game's own sound slots (32-34 are every module's, GAME_SND) and the
// sound object each loads.
struct G01SND : games::GAME_SND {
    enum Value : int {
        EV_3STOP_SND = 35,
        EV_BGM = 36,
        EV_DRAGON_ROAR_SND = 37,
        EV_SYMBOL_COME_SND = 38,
        EV_BALL_COME_SND = 39,
        EV_FLAME_SPREY_SND = 40,
        EV_SYMBOL_BOOM_SND = 41,
        EV_FIRE_BURN_SND = 42,
        EV_DRAGON_FLY_SND = 43,
    };
    static constexpr games::SoundSlot TABLE[] = {
        {EV_3STOP_SND, "40ev_3stop_snd"},
        {EV_BGM, "41ev_bgm"},
        {EV_DRAGON_ROAR_SND, "42ev_dragon_roar_snd"},
        {EV_SYMBOL_COME_SND, "43ev_symbol_come_snd"},
        {EV_BALL_COME_SND, "44ev_ball_come_snd"},
        {EV_FLAME_SPREY_SND, "45ev_flame_sprey_snd"},
        {EV_SYMBOL_BOOM_SND, "46ev_symbol_boom_snd"},
        {EV_FIRE_BURN_SND, "47ev_fire_burn_snd"},
        {EV_DRAGON_FLY_SND, "48ev_dragon_fly_snd"},
    };
};

class g01_def : public games::GameDef {
public:
    ENGINE_CLASS(g01_def);
    g01_def();
};
