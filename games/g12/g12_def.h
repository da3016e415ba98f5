#pragma once
// Game g12: a 5 x 4 window on strip set D with the first 40 of the 50 lines
// and the common pay table, bet 40. Its parameters and sound slots, and its
// tables class.
#include "games/common/module_frame.h"

using G12PARA = games::ModulePara<40, 4, 40>;

// Slots of the shared sound table: 32-34 as in every first-series game, the
// game's own from 35; 45-81 stay empty.
struct G12SND {
    enum Value : int {
        REEL_ROLL_SND = 32,
        REEL_STOP_SND = 33,
        FREESPIN_BGM = 34,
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
        END = 45,
    };
};

class g12_def : public games::GameDef {
public:
    ENGINE_CLASS(g12_def);
    g12_def();
};
