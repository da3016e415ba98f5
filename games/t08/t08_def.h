#pragma once
// Game t08 "WENDRO PALISK": moving wild zones on a 3-4-4-4-3 window, its
// 50 lines, the pay table whose five wilds pay 600 and its own strip, bet
// 50. Its parameters, sound slots and event kinds, and its tables class.
#include "games/common/module_frame.h"

using T08PARA = games::ModulePara<"t08">;

// The game's own sound slots (32-34 are every module's, GAME_SND) and the
// sound object each loads.
struct T08SND : games::GAME_SND {
    enum Value : int {
        EV_ZONE_MOVE_SND = 35,
        EV_ZONE_STOP_SND = 36,
        EV_BOOM_SND = 37,
        EV_FREE_WILD_MOVE_SND = 38,
        EV_SYMBOL_COME_SND = 39,
        EV_FREE_WILD_READY_SND = 40,
        EV_ZONE_READY_SND = 41,
        END = 42,
    };
    static constexpr games::SoundSlot TABLE[] = {
        {EV_ZONE_MOVE_SND, "40ev_zone_move_snd"},
        {EV_ZONE_STOP_SND, "41ev_zone_stop_snd"},
        {EV_BOOM_SND, "42ev_boom_snd"},
        {EV_FREE_WILD_MOVE_SND, "43ev_free_wild_move_snd"},
        {EV_SYMBOL_COME_SND, "44ev_symbol_come_snd"},
        {EV_FREE_WILD_READY_SND, "45ev_free_wild_ready_snd"},
        {EV_ZONE_READY_SND, "46ev_zone_ready_snd"},
    };
};

// The zone hits of cbox.event1kind (-1: none).
struct T08EVENT {
    enum Value : int {
        REEL_WILD = 1,    // base game: a zone on the spin's wild symbol or a wild turns its reel wild
        ZONE_SPREAD = 2,  // free spins: the middle zone on a wild spreads whole wild reels
        SYMBOL_WILD = 3,  // free spins: the middle zone on the wild symbol turns all its cells wild
    };
};

class t08_def : public games::GameDef {
public:
    ENGINE_CLASS(t08_def);
    t08_def();
};

class t08_sound : public games::GameSound {
public:
    ENGINE_CLASS(t08_sound);
    t08_sound();
};
