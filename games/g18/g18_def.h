#pragma once
// Game g18: a 5 x 4 window on strip set D with the first 40 of the 50 lines
// and the common pay table, bet 40. Its parameters and sound slots, and its
// tables class.
#include "games/common/module_frame.h"

using G18PARA = games::ModulePara<"g18">;

// The game's own sound slots (32-34 are every module's, GAME_SND) and the
// sound object each loads.
struct G18SND : games::GAME_SND {
    enum Value : int {
        EV_START_SND = 35,
        EV_CENTER_OBJ_COME_SND = 36,
        EV_BOO1_SND = 37,
        EV_OBJECT_COME_SND = 38,
        EV_OBJECT_DOWN_SND = 39,
        EV_SYMBOL_COME_SND = 40,
        EV_LAY_UP_SND = 41,
        EV_LAY_DOWN_SND = 42,
        EV_OBJECT_JUMP_SND = 43,
        EV_BGM = 44,
        EV_REEL_ROLL_SND = 45,
    };
    static constexpr games::SoundSlot TABLE[] = {
        {EV_START_SND, "40ev_start_snd"},
        {EV_CENTER_OBJ_COME_SND, "41ev_center_obj_come_snd"},
        {EV_BOO1_SND, "42ev_boom1_snd"},
        {EV_OBJECT_COME_SND, "43ev_object_come_snd"},
        {EV_OBJECT_DOWN_SND, "44ev_object_down_snd"},
        {EV_SYMBOL_COME_SND, "45ev_symbol_come_snd"},
        {EV_LAY_UP_SND, "46ev_lay_up_snd"},
        {EV_LAY_DOWN_SND, "47ev_lay_down_snd"},
        {EV_OBJECT_JUMP_SND, "48ev_object_jump_snd"},
        {EV_BGM, "49ev_bgm"},
        {EV_REEL_ROLL_SND, "50ev_reel_roll_snd"},
    };
};

class g18_def : public games::GameDef {
public:
    ENGINE_CLASS(g18_def);
    g18_def();
};
