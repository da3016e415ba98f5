#pragma once
// Game t02 "ASKEVO TRUNDIL": a 5 x 3 window on the strips it shares with t04,
// the first 25 lines of the 30-line table and the common pay table, bet 25.
// Its parameters and sound slots, and its tables class.
#include "games/common/module_frame.h"

using T02PARA = games::ModulePara<"t02">;

// The game's own sound slots (32-34 are every module's, GAME_SND) and the
// sound object each loads.
struct T02SND : games::GAME_SND {
    enum Value : int {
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
    };
    static constexpr games::SoundSlot TABLE[] = {
        {EV_HOWLING_SND, "40ev_howling_snd"},
        {EV_WILD_STOP_SND, "41ev_wild_stop_snd"},
        {EV_RAT_WILD_SND, "42ev_rat_wild_snd"},
        {EV_BIGWILD_DOWN_SND, "43ev_bigwild_down_snd"},
        {EV_BIGWILD_STOP_SND, "44ev_bigwild_stop_snd"},
        {EV_BIGWILD_STOP2_SND, "45ev_bigwild_stop2_snd"},
        {EV_COME_SND, "46ev_come_snd"},
        {EV_JUMP_SND, "47ev_jump_snd"},
        {EV_YEGO_START_SND, "48ev_y_start_snd"},
        {EV_END_SND, "49ev_end_snd"},
        {EV_YEGO_MISS_SND, "50ev_y_miss_snd"},
        {EV_YEGO_SHEEP_SND, "51ev_y_sheep_snd"},
        {EV_YEGO_COW_SND, "52ev_y_cow_snd"},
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
