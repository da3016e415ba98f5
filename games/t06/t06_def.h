#pragma once
// Game t06 "JEMBRA ULLOT": comets over a 5 x 4 window, the first 40 lines of
// the 50-line table and the common pay table, bet 40. Its parameters and
// sound slots, and its tables class.
#include "games/common/module_frame.h"

using T06PARA = games::ModulePara<40, 4, 40>;

// Slots of the shared sound table: 32-34 as in every second-series game, the
// game's own from 35.
struct T06SND {
    enum Value : int {
        REEL_ROLL_SND = 32,
        REEL_STOP_SND = 33,
        FREESPIN_BGM = 34,
        EV_BIG_WILD_SND = 35,
        EV_FREE_SET_SND = 36,
        END = 37,
    };
};

// The event kind of cbox.event1kind: one to four whole reels turn wild.
struct T06EVENT {
    enum Value : int { BIG_WILD = 1 };
};

class t06_def : public games::GameDef {
public:
    ENGINE_CLASS(t06_def);
    t06_def();
};

class t06_sound : public games::GameSound {
public:
    ENGINE_CLASS(t06_sound);
    t06_sound();
};
