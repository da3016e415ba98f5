#pragma once
// Game g03: a 5 x 3 window on strip set C with the 30 lines and the common
// pay table, bet 30. Its parameters and sound slots, and its tables class.
#include "games/common/module_frame.h"

using G03PARA = games::ModulePara<30, 3, 30>;

// Slots of the shared sound table: 32-34 as in every first-series game, the
// game's own from 35.
struct G03SND {
    enum Value : int {
        REEL_ROLL_SND = 32,
        REEL_STOP_SND = 33,
        FREESPIN_BGM = 34,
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
        END = 46,
    };
};

class g03_def : public games::GameDef {
public:
    ENGINE_CLASS(g03_def);
    g03_def();
};
