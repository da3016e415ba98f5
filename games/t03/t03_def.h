#pragma once
// Game t03 "OLMRIDGE PAVEK": cavemen and a volcano on a 5 x 3 window, the
// first 25 lines of the 30-line table and the common pay table, bet 25.
// Its parameters and sound slots, and its tables class.
#include "games/common/module_frame.h"

using T03PARA = games::ModulePara<25, 3, 25>;

// Slots of the shared sound table: 32-34 as in every second-series game, the
// game's own from 35.
struct T03SND {
    enum Value : int {
        REEL_ROLL_SND = 32,
        REEL_STOP_SND = 33,
        FREESPIN_BGM = 34,
        EV_BALLCANO_SND = 35,
        EV_BGM = 36,
        EV_MAGMA_SND = 37,
        EV_HIT_SND = 38,
        EV_BOOM_SND = 39,
        EV_END_SND = 40,
        EV_GONE_SND = 41,
        EV_JUMP_SND = 42,
        EV_BIGWILD_MISS_SND = 43,
        EV_JUMP_DOWN_SND = 44,
        EV_FIRE_WILD_SND = 45,
        END = 46,
    };
};

// The event kinds of cbox.event1kind.
struct T03EVENT {
    enum Value : int {
        WILD_CELLS = 1,  // base game: wild cells; free spins: three axe cells
        WILD_REELS = 2,  // base game: big wild reels; free spins: one wild reel
    };
};

class t03_def : public games::GameDef {
public:
    ENGINE_CLASS(t03_def);
    t03_def();
};

class t03_sound : public games::GameSound {
public:
    ENGINE_CLASS(t03_sound);
    t03_sound();
};
