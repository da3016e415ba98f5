#pragma once
// Game g05 "NIVRO TALMEK": a 5 x 3 window on strip set D with the 30 lines
// and the common pay table, bet 30. Its parameters and sound slots, and its
// tables class.
#include "games/common/module_frame.h"

using G05PARA = games::ModulePara<30, 3, 30>;

// Slots of the shared sound table: 32-34 as in every first-series game, the
// game's own from 35.
struct G05SND {
    enum Value : int {
        REEL_ROLL_SND = 32,
        REEL_STOP_SND = 33,
        FREESPIN_BGM = 34,
        YEGO_START_SND = 35,
        EV_BGM = 36,
        EV_LAMP_START_SND = 37,
        EV_SYMBOL_COME_SND = 38,
        EV_SYMBOL_SEND_SND = 39,
        EV_SYMBOL_BOOM_SND = 40,
        END = 41,
    };
};

class g05_def : public games::GameDef {
public:
    ENGINE_CLASS(g05_def);
    g05_def();
};
