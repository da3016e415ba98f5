#pragma once
// Game t05 "SOLVIK RUMAZ": a bull fight on a 5 x 3 window, the first 25
// lines of the 30-line table and the common pay table, bet 25. Its
// parameters, sound slots and bull colours, and its tables class.
#include "games/common/module_frame.h"

using T05PARA = games::ModulePara<25, 3, 25>;

// Slots of the shared sound table: 32-34 as in every second-series game, the
// fight's own from 35.
struct T05SND {
    enum Value : int {
        REEL_ROLL_SND = 32,
        REEL_STOP_SND = 33,
        FREESPIN_BGM = 34,
        EV_START_SND = 35,
        EV_START2_SND = 36,
        EV_START_BGM = 37,
        EV_HIT_SND = 38,
        EV_MARK_WIN_SND = 39,
        EV_MARK_SMOG_SND = 40,
        EV_LAST_HIT_SND = 41,
        END = 42,
    };
};

// The bull colours (cbox.evsymbol_kind1, the overlay cells' reelkind); the
// wild face of colour c is frame c + 1 of the wild.
struct T05COLOR {
    enum Value : int { RED = 0, BLACK = 1 };
};

// cbox.event1kind once the bull overlay is drawn.
constexpr int kT05BullOverlay = 1;

class t05_def : public games::GameDef {
public:
    ENGINE_CLASS(t05_def);
    t05_def();
};

class t05_sound : public games::GameSound {
public:
    ENGINE_CLASS(t05_sound);
    t05_sound();
};
