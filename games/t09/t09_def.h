#pragma once
// Game t09 "NUVRIK SOTHEM": a mammoth and its herd over a 3-3-4-4-4 window,
// its 50 lines, the pay table whose five wilds pay 600 and the strip of t08's
// reels in another order, bet 50. Its parameters, sound slots and event
// kinds, and its tables class.
#include "games/common/module_frame.h"

using T09PARA = games::ModulePara<"t09">;

// The game's own sound slots (32-34 are every module's, GAME_SND) and the
// sound object each loads.
struct T09SND : games::GAME_SND {
    enum Value : int {
        EV_MAMOTH_SND = 35,
        EV_RUN_SND = 36,
        EV_BOOM_SND = 37,
        EV_FREE_MOVE_SND = 38,
        EV_ICE_COME_SND = 39,
        EV_ICE_SND = 40,
        END = 41,
    };
    static constexpr games::SoundSlot TABLE[] = {
        {EV_MAMOTH_SND, "40ev_mamoth_snd"},
        {EV_RUN_SND, "41ev_run_snd"},
        {EV_BOOM_SND, "42ev_boom_snd"},
        {EV_FREE_MOVE_SND, "43ev_free_move_snd"},
        {EV_ICE_COME_SND, "44ev_ice_come_snd"},
        {EV_ICE_SND, "45ev_ice_snd"},
    };
};

// The event kinds of cbox.event1kind.
struct T09EVENT {
    enum Value : int {
        EXPANDING_WILD = 1,  // reels 2-4 with a wild turn wholly wild (also every free spin)
        MAMMOTH_COVER = 2,   // reel 2 lands on four of one symbol; the mammoth pays a part
        PAIRED_REELS = 3,    // reels 0 and 1 land on three of one symbol, or three wilds
    };
};

class t09_def : public games::GameDef {
public:
    ENGINE_CLASS(t09_def);
    t09_def();
};

class t09_sound : public games::GameSound {
public:
    ENGINE_CLASS(t09_sound);
    t09_sound();
};
