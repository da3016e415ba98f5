#pragma once
// Game g04 "CUBRIL HASKOV": a 5 x 3 window on strip set C with the 30 lines
// and the common pay table, bet 30. Its parameters and sound slots, and its
// tables class.
#include "games/common/module_frame.h"

using G04PARA = games::ModulePara<30, 3, 30>;

// Slots of the shared sound table: 32-34 as in every first-series game, the
// game's own from 35.
struct G04SND {
    enum Value : int {
        REEL_ROLL_SND = 32,
        REEL_STOP_SND = 33,
        FREESPIN_BGM = 34,
        EV_START_SND = 35,
        EV_TRAIN_MOVE_SND = 36,
        EV_DRAW_MISS_SND = 37,
        EV_DRAW_START_SND = 38,
        EV_SMALL_WILD_SND = 39,
        EV_BIG_WILD_SND = 40,
        EV_SIDE_TRAIN_COME_SND = 41,
        EV_HIT_SND = 42,
        EV_SMALL_UP_SND = 43,
        EV_YEGO_START_SND = 44,
        END = 45,
    };
};

class g04_def : public games::GameDef {
public:
    ENGINE_CLASS(g04_def);
    g04_def();
};
