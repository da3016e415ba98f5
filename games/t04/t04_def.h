#pragma once
// Game t04 "FENTIK ARDOSK": a mine with a miner, covers and a mine train on a
// 5 x 3 window, all 30 lines of the 30-line table and the common pay table,
// bet 30. Its parameters, sound slots and event kinds, and its tables class.
#include "games/common/module_frame.h"

using T04PARA = games::ModulePara<"t04">;

// The game's own sound slots (32-34 are every module's, GAME_SND) and the
// sound object each loads.
struct T04SND : games::GAME_SND {
    enum Value : int {
        EV_BGM = 35,
        EV_TRAIN_SND = 36,
        EV_SYMBOL_COME_SND = 37,
        EV_BOOM_SND = 38,
        EV_YEGO_START_SND = 39,
        EV_YEGO_STOP_SND = 40,
        EV_YEGO_MISS_SND = 41,
        EV_COVER_COME_SND = 42,
    };
    static constexpr games::SoundSlot TABLE[] = {
        {EV_BGM, "40ev_bgm"},
        {EV_TRAIN_SND, "41ev_train_snd"},
        {EV_SYMBOL_COME_SND, "42ev_symbol_come_snd"},
        {EV_BOOM_SND, "43ev_boom_snd"},
        {EV_YEGO_START_SND, "44ev_y_start_snd"},
        {EV_YEGO_STOP_SND, "45ev_y_stop_snd"},
        {EV_YEGO_MISS_SND, "46ev_y_miss_snd"},
        {EV_COVER_COME_SND, "47ev_cover_come_snd"},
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
