#pragma once
// Game g06: a 5 x 3 window on strip set C with the 30 lines and the common
// pay table, bet 30. Its parameters and sound slots, and its tables class.
#include "games/common/module_frame.h"

using G06PARA = games::ModulePara<30, 3, 30>;

// Slots of the shared sound table: 32-34 as in every first-series game, the
// game's own from 35; 43-81 stay empty.
struct G06SND {
    enum Value : int {
        REEL_ROLL_SND = 32,
        REEL_STOP_SND = 33,
        FREESPIN_BGM = 34,
        EV_START_SND = 35,
        EV_BGM = 36,
        EV_HAMMER_UP_SND = 37,
        EV_REEL_READY_SND = 38,
        EV_HAMMER_HIT_SND = 39,
        EV_SYMBOL_GET_SND = 40,
        EV_SYMBOL_GONE_SND = 41,
        EV_HAMMER_STOP_SND = 42,
        END = 43,
    };
};

class g06_def : public games::GameDef {
public:
    ENGINE_CLASS(g06_def);
    g06_def();
};
