#pragma once
// Game t02 "ASKEVO TRUNDIL": a 5 x 3 window on the strips it shares with t04,
// the first 25 lines of the 30-line table and the common pay table, bet 25.
// Its parameters and sound slots, and its tables class.
#include "games/common/module_frame.h"

using T02PARA = games::ModulePara<25, 3, 25>;

// Slots of the shared sound table: 32-34 as in every second-series game, the
// game's own from 35.
struct T02SND {
    enum Value : int {
        REEL_ROLL_SND = 32,
        REEL_STOP_SND = 33,
        FREESPIN_BGM = 34,
        EV_HOWLING_SND = 35,
        EV_WILD_STOP_SND = 36,
        EV_RAT_WILD_SND = 37,
        EV_BIGWILD_DOWN_SND = 38,
        EV_BIGWILD_STOP_SND = 39,
        EV_BIGWILD_STOP2_SND = 40,
        EV_COME_SND = 41,
        EV_JUMP_SND = 42,
        EV_YEGO_START_SND = 43,
        EV_END_SND = 44,
        EV_YEGO_MISS_SND = 45,
        EV_YEGO_SHEEP_SND = 46,
        EV_YEGO_COW_SND = 47,
        END = 48,
    };
};

// The event kinds of cbox.event1kind.
struct T02EVENT {
    enum Value : int {
        WILD_CELLS = 1,   // the rat
        WILD_REELS = 2,   // the rabbit; also every free spin
        SYMBOL_CELLS = 3, // the wolf
    };
};

class t02_def : public games::GameDef {
public:
    ENGINE_CLASS(t02_def);
    t02_def();
};

class t02_sound : public games::GameSound {
public:
    ENGINE_CLASS(t02_sound);
    t02_sound();
};
