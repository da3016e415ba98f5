#pragma once
// Game t07 "TURVAIL NESKE": a ship fires cannon balls at a 5 x 4 window and
// turns cells, one symbol or whole reels wild; the first 40 lines of the
// 50-line table, the common pay table and strip set D, bet 40. Its
// parameters, sound slots and event kinds, and its tables class.
#include "games/common/module_frame.h"

using T07PARA = games::ModulePara<"t07">;

// The game's own sound slots (32-34 are every module's, GAME_SND) and the
// sound object each loads.
struct T07SND : games::GAME_SND {
    enum Value : int {
        EV_SYMBOL_STOP_SND = 35,
        EV_KIND_SND = 36,
        EV_BGM = 37,
        EV_SHIP_MOVE_SND = 38,
        EV_FIRE_SND = 39,
        EV_BOOM_SND = 40,
        EV_SYMBOL_HIT_SND = 41,
        EV_BOOM_MISS_SND = 42,
        END = 43,
    };
    static constexpr games::SoundSlot TABLE[] = {
        {EV_SYMBOL_STOP_SND, "40ev_symbol_stop_snd"},
        {EV_KIND_SND, "41ev_kind_snd"},
        {EV_BGM, "42ev_bgm"},
        {EV_SHIP_MOVE_SND, "43ev_ship_move_snd"},
        {EV_FIRE_SND, "44ev_fire_snd"},
        {EV_BOOM_SND, "45ev_boom_snd"},
        {EV_SYMBOL_HIT_SND, "46ev_symbol_hit_snd"},
        {EV_BOOM_MISS_SND, "47ev_boom_miss_snd"},
    };
};

// The event kinds of cbox.event1kind; every event turns cells wild.
struct T07EVENT {
    enum Value : int {
        RANDOM_WILD = 1,  // 4-16 single cells
        SYMBOL_WILD = 2,  // every cell of one ordinary symbol
        REEL_WILD = 3,    // 1-5 whole reels
    };
};

class t07_def : public games::GameDef {
public:
    ENGINE_CLASS(t07_def);
    t07_def();
};

class t07_sound : public games::GameSound {
public:
    ENGINE_CLASS(t07_sound);
    t07_sound();
};
