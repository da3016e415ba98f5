#pragma once
// Game g08 "MIRVENT OSKAL": a 5 x 3 window on its own strips (the bonus
// symbol only on reel 4) with the 30 lines and the common pay table, bet 30.
// Its parameters and sound slots, and its tables class.
#include "games/common/module_frame.h"

using G08PARA = games::ModulePara<"g08">;

// The game's own sound slots (32-34 are every module's, GAME_SND) and the
// sound object each loads.
struct G08SND : games::GAME_SND {
    enum Value : int {
        EV_START_SND = 35,
        EV_BGM = 36,
        EV_WHEEL_STOP_SND = 37,
        EV_WHEEL_SELECT_SND = 38,
        EV_WHEEL_SPIN_SND = 39,
        EV_WHITE_SND = 40,
        EV_SMALL_BOOM_SND = 41,
        EV_JUMBOARD_COME_SND = 42,
        EV_BEAM_SND = 43,
        EV_BIG_BOOM_SND = 44,
        EV_WHEEL_BGM = 45,
    };
    static constexpr games::SoundSlot TABLE[] = {
        {EV_START_SND, "40ev_start_snd"},
        {EV_BGM, "41ev_bgm"},
        {EV_WHEEL_STOP_SND, "42ev_wheel_stop_snd"},
        {EV_WHEEL_SELECT_SND, "43ev_wheel_select_snd"},
        {EV_WHEEL_SPIN_SND, "44ev_wheel_spin_snd"},
        {EV_WHITE_SND, "45ev_white_snd"},
        {EV_SMALL_BOOM_SND, "46ev_small_boom_snd"},
        {EV_JUMBOARD_COME_SND, "47ev_jum_board_come_snd"},
        {EV_BEAM_SND, "48ev_beam_snd"},
        {EV_BIG_BOOM_SND, "49ev_big_boom_snd"},
        {EV_WHEEL_BGM, "50ev_wheel_bgm"},
    };
};

class g08_def : public games::GameDef {
public:
    ENGINE_CLASS(g08_def);
    g08_def();
};
