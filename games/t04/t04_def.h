#pragma once
// Game t04 "FENTIK ARDOSK": a mine with a miner, covers and a mine train on a
// 5 x 3 window, all 30 lines of the 30-line table and the common pay table,
// bet 30. Its parameters, sound slots and event kinds, and its tables class.
#include "games/common/module_frame.h"

using T04PARA = games::ModulePara<30, 3, 30>;

// Slots of the shared sound table: 32-34 as in every second-series game, the
// game's own from 35.
struct T04SND {
    enum Value : int {
        REEL_ROLL_SND = 32,
        REEL_STOP_SND = 33,
        FREESPIN_BGM = 34,
        EV_BGM = 35,
        EV_TRAIN_SND = 36,
        EV_SYMBOL_COME_SND = 37,
        EV_BOOM_SND = 38,
        EV_YEGO_START_SND = 39,
        EV_YEGO_STOP_SND = 40,
        EV_YEGO_MISS_SND = 41,
        EV_COVER_COME_SND = 42,
        END = 43,
    };
};

// The event kinds of cbox.event1kind; every event shows one symbol.
struct T04EVENT {
    enum Value : int {
        COVER_CELLS = 1,  // the first 3-15 cells in cell order, covered and opened
        TRAIN = 2,        // 2-4 whole reels brought in by the mine train
        FOUR_REELS = 3,   // every cell of reels 0, 1, 3 and 4, row by row
    };
};

class t04_def : public games::GameDef {
public:
    ENGINE_CLASS(t04_def);
    t04_def();
};

class t04_sound : public games::GameSound {
public:
    ENGINE_CLASS(t04_sound);
    t04_sound();
};
