#pragma once
// Game t06 "JEMBRA ULLOT": comets over a 5 x 4 window, the first 40 lines of
// the 50-line table and the common pay table, bet 40. Its parameters and
// sound slots, and its tables class.
#include "games/common/module_frame.h"

using T06PARA = games::ModulePara<"t06">;

// The game's own sound slots (32-34 are every module's, GAME_SND) and the
// sound object each loads.
struct T06SND : games::GAME_SND {
    enum Value : int {
        EV_BIG_WILD_SND = 35,
        EV_FREE_SET_SND = 36,
    };
    static constexpr games::SoundSlot TABLE[] = {
        {EV_BIG_WILD_SND, "40ev_bigwild_snd"},
        {EV_FREE_SET_SND, "41ev_freeset_snd"},
    };
};

// The event kind of cbox.event1kind: one to four whole reels turn wild.
struct T06EVENT {
    enum Value : int { BIG_WILD = 1 };
};

class t06_def : public games::GameDef {
public:
    ENGINE_CLASS(t06_def);
    t06_def();
};

class t06_sound : public games::GameSound {
public:
    ENGINE_CLASS(t06_sound);
    t06_sound();
};
