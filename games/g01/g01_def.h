#pragma once
// Game g01: a 5 x 3 window on strip set A with the 30 lines and the common
// pay table, bet 30. Its parameters and sound slots, and its tables class.
#include "games/common/module_frame.h"

using G01PARA = games::ModulePara<30, 3, 30>;

// Slots of the shared sound table: 32-34 as in every first-series game, the
// game's own from 35.
struct G01SND {
    enum Value : int {
        REEL_ROLL_SND = 32,
        REEL_STOP_SND = 33,
        FREESPIN_BGM = 34,
        EV_3STOP_SND = 35,
        EV_BGM = 36,
        EV_DRAGON_ROAR_SND = 37,
        EV_SYMBOL_COME_SND = 38,
        EV_BALL_COME_SND = 39,
        EV_FLAME_SPREY_SND = 40,
        EV_SYMBOL_BOOM_SND = 41,
        EV_FIRE_BURN_SND = 42,
        EV_DRAGON_FLY_SND = 43,
        END = 44,
    };
};

class g01_def : public games::GameDef {
public:
    ENGINE_CLASS(g01_def);
    g01_def();
};
