#pragma once
// Game t14 "MUNDRIC LEVRAK": the respin event on paid spins (reel 4 shows
// its mystery symbol, part of the win is carried to respins the game starts
// itself) and the free-spin change (the mystery symbol and every cell of one
// symbol of the window turn wild), on a 5 x 3 window of 30 lines, bet 30.
// Its parameters, sound slots and event kinds, and its tables class.
#include "games/common/module_frame.h"

using T14PARA = games::ModulePara<"t14">;

// The game's own sound slots (32-34 are every module's, GAME_SND) and the
// sound object each loads.
struct T14SND : games::GAME_SND {
    enum Value : int {
        EV_RESPIN_SND = 35,
        EV_FREE_CHANGE1_SND = 36,
        EV_FREE_CHANGE2_SND = 37,
        EV_RESPIN_START_SND = 38,
        END = 39,
    };
    static constexpr games::SoundSlot TABLE[] = {
        {EV_RESPIN_SND, "40ev_respin_snd"},
        {EV_FREE_CHANGE1_SND, "41free_change1_snd"},
        {EV_FREE_CHANGE2_SND, "42free_change2_snd"},
        {EV_RESPIN_START_SND, "43ev_respin_start_snd"},
    };
};

// The event kinds (cbox.event1kind).
struct T14EVENT {
    enum Value : int {
        RESPIN = 1,       // a paid spin pays part of its win, the rest is respun
        FREE_CHANGE = 2,  // in free spins one symbol of the window turns wild
    };
};

class t14_def : public games::GameDef {
public:
    ENGINE_CLASS(t14_def);
    t14_def();
};

class t14_sound : public games::GameSound {
public:
    ENGINE_CLASS(t14_sound);
    t14_sound();
};
