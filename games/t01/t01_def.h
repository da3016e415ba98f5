#pragma once
// Game t01 "QUILDER BRANE": a 5 x 3 window on strip set A (the bonus symbol
// only on reels 0-2, at most once in a reel's window), the first 25 lines of
// the 30-line table and the common pay table, bet 25. Its parameters, sound
// slots and tables class.
#include "games/common/module_frame.h"

using T01PARA = games::ModulePara<25, 3, 25>;

// Slots of the shared sound table: 32-34 as in every second-series game, the
// game's own from 35.
struct T01SND {
    enum Value : int {
        REEL_ROLL_SND = 32,
        REEL_STOP_SND = 33,
        FREESPIN_BGM = 34,
        EV_3STOP_SND = 35,
        EV_BGM = 36,
        EV_SYMBOL_COME_SND = 37,
        EV_SHOOT_SND = 38,
        EV_BOOM_SND = 39,
        EV_DYNA_DRAW_SND = 40,
        EV_YEGO_START_SND = 41,
        EV_YEGO_STOP_SND = 42,
        EV_YEGO_MISS_SND = 43,
        EV_END_SND = 44,
        END = 45,
    };
};

// The wolf's event kinds of cbox.event1kind (0 in free spins: no rewrite).
struct T01EVENT {
    enum Value : int {
        DYNAMITE = 1,  // reels 0 .. n-1 wholly
        GUN = 2,       // reel 0 wholly and 3-12 cells of reels 1-4
        GUN_BOMB = 3,  // 3-15 cells anywhere
    };
};

class t01_def : public games::GameDef {
public:
    ENGINE_CLASS(t01_def);
    t01_def();
};

class t01_sound : public games::GameSound {
public:
    ENGINE_CLASS(t01_sound);
    t01_sound();
};
