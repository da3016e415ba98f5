#pragma once
// Game g08 "MIRVENT OSKAL": a 5 x 3 window on its own strips (the bonus
// symbol only on reel 4) with the 30 lines and the common pay table, bet 30.
// Its parameters and sound slots, and its tables class.
#include "games/common/module_frame.h"

struct G08PARA {
    enum Value : int {
        GAME_BET = 30,
        REEL_SU = 5,
        MAX_SYMBOL_SU = 100,
        GAME_PLAY = 1,
        GAME_PAYTABLE = 2,
        H_SU = 5,
        V_SU = 3,
        MAX_LINE = 30,
        CBOX_MAX_LOOP = 10000,
    };
};

// Slots of the shared sound table: 32-34 as in every first-series game, the
// game's own from 35; 46-81 stay empty.
struct G08SND {
    enum Value : int {
        REEL_ROLL_SND = 32,
        REEL_STOP_SND = 33,
        FREESPIN_BGM = 34,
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
        END = 46,
    };
};

class g08_def : public games::GameDef {
public:
    ENGINE_CLASS(g08_def);
    g08_def();
};
