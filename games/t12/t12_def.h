#pragma once
// Game t12 "BAVLOW TRIMBE": a whale and a card box over a 3-3-4-4-4 window,
// all 50 lines of its line set, its own strip and pay table, bet 50. Its
// parameters, sound slots and event kinds, and its tables class.
#include "games/common/module_frame.h"

using T12PARA = games::ModulePara<"t12">;

// The game's own sound slots (32-34 are every module's, GAME_SND) and the
// sound object each loads.
struct T12SND : games::GAME_SND {
    enum Value : int {
        EV_BOX_COME_SND = 35,
        EV_BOX_ROTATE_SND = 36,
        EV_BUBBLE_SND = 37,
        EV_BOX_STOP_SND = 38,
        EV_WILD_STOP_SND = 39,
        EV_BOX_HIT_SND = 40,
        EV_WILD_SEND_SND = 41,
        EV_BOX_BGM = 42,
        EV_WHALE_BGM = 43,
    };
    static constexpr games::SoundSlot TABLE[] = {
        {EV_BOX_COME_SND, "40ev_box_come_snd"},   {EV_BOX_ROTATE_SND, "41ev_box_rotate_snd"},
        {EV_BUBBLE_SND, "42ev_bubble_snd"},       {EV_BOX_STOP_SND, "43ev_box_stop_snd"},
        {EV_WILD_STOP_SND, "44ev_wild_stop_snd"}, {EV_BOX_HIT_SND, "45ev_box_hit_snd"},
        {EV_WILD_SEND_SND, "46ev_wild_send_snd"}, {EV_BOX_BGM, "47ev_box_bgm"},
        {EV_WHALE_BGM, "48ev_whale_bgm"},
    };
};

// The event kinds of cbox.event1kind.
struct T12EVENT {
    enum Value : int {
        RANDOM_WILDS = 1,  // 1-12 cells of reels 2-4 turn wild
        MULTIPLIER = 2,    // every line win times playstr.ev_mul (2-10)
        WHALE = 3,         // 1-3 whole reels of 2-4 turn wild
    };
};

class t12_def : public games::GameDef {
public:
    ENGINE_CLASS(t12_def);
    t12_def();
};

class t12_sound : public games::GameSound {
public:
    ENGINE_CLASS(t12_sound);
    t12_sound();
};
