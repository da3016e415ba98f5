#pragma once
// Game t18 "OLMRIDGE PAVEK2": a stone drop, a rolling stone and a caveman's
// punch put wilds on the middle reels of a 3-4-4-4-3 window; the window's
// 50 lines, the common pay table and its own strip, bet 50. Its parameters,
// sound slots and event kinds, and its tables class.
#include "games/common/module_frame.h"

using T18PARA = games::ModulePara<"t18">;

// The game's own sound slots (32-34 are every module's, GAME_SND) and the
// sound object each loads.
struct T18SND : games::GAME_SND {
    enum Value : int {
        EV_STONE_COME_SND = 35,
        EV_STONE_ROLL_SND = 36,
        EV_BGM = 37,
        EV_BOOM_SND = 38,
        EV_WILD_SEND_SND = 39,
        EV_WILD_REPLACE_SND = 40,
        EV_STONE_DROP_SND = 41,
        EV_END_SND = 42,
        END = 43,
    };
    static constexpr games::SoundSlot TABLE[] = {
        {EV_STONE_COME_SND, "40ev_stone_come_snd"},
        {EV_STONE_ROLL_SND, "41ev_stone_roll_snd"},
        {EV_BGM, "42ev_bgm"},
        {EV_BOOM_SND, "43ev_boom_snd"},
        {EV_WILD_SEND_SND, "44ev_wild_send_snd"},
        {EV_WILD_REPLACE_SND, "45ev_wild_replace_snd"},
        {EV_STONE_DROP_SND, "46ev_stone_drop_snd"},
        {EV_END_SND, "47ev_end_snd"},
    };
};

// The event kinds of cbox.event1kind; each puts wilds on reels 1-3.
struct T18EVENT {
    enum Value : int {
        STONE_DROP = 1,     // 4-12 cells (1-12 on every free spin)
        ROLLING_STONE = 2,  // reel by reel, on to the next only past a wholly wild one
        CAVEMAN_PUNCH = 3,  // all 12 middle cells
    };
};

class t18_def : public games::GameDef {
public:
    ENGINE_CLASS(t18_def);
    t18_def();
};

class t18_sound : public games::GameSound {
public:
    ENGINE_CLASS(t18_sound);
    t18_sound();
};
