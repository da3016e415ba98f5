#pragma once
// Game t11 "ZIMMET ORKAVI": two robots with beams over a 5 x 4 window, the
// first 40 lines of the 50-line table and the common pay table, bet 40, on
// the game's own strip. Its parameters, sound slots and event kinds, and its
// tables class.
#include "games/common/module_frame.h"

using T11PARA = games::ModulePara<"t11">;

// The game's own sound slots (32-34 are every module's, GAME_SND) and the
// sound object each loads.
struct T11SND : games::GAME_SND {
    enum Value : int {
        EV_START_SND = 35,
        EV_BGM = 36,
        EV_FIRE_SMALL_SND = 37,
        EV_FIRE_BIG_SND = 38,
        EV_BEAM_LOOP_SND = 39,
        EV_BOOM_SND = 40,
        EV_OUT_SND = 41,
    };
    static constexpr games::SoundSlot TABLE[] = {
        {EV_START_SND, "40ev_start_snd"},           {EV_BGM, "41ev_bgm"},
        {EV_FIRE_SMALL_SND, "42ev_fire_small_snd"}, {EV_FIRE_BIG_SND, "43ev_fire_big_snd"},
        {EV_BEAM_LOOP_SND, "44ev_beam_loop_snd"},   {EV_BOOM_SND, "45ev_boom_snd"},
        {EV_OUT_SND, "46ev_out_snd"},
    };
};

// The event kinds of cbox.event1kind (base game only).
struct T11EVENT {
    enum Value : int {
        REEL_FILL = 1,   // 2-5 whole reels of one symbol, shown while the reels spin
        WILD_BLOCK = 2,  // a 3 x 3 block of wilds (clipped to the window), blasted after the stop
        // The free spins' wild growth: the spin record's kind for it (the
        // builder gives it none).
        WILD_GROWTH = 3,
    };
};

class t11_def : public games::GameDef {
public:
    ENGINE_CLASS(t11_def);
    t11_def();
};

class t11_sound : public games::GameSound {
public:
    ENGINE_CLASS(t11_sound);
    t11_sound();
};
