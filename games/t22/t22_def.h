#pragma once
// Game t22 "LORWENT ISKO": a 5 x 3 window whose strips hold no wild, the
// first 25 lines of the 30-line table and the common pay table, bet 25.
// Every wild comes from a feature: the big wild event turns one to five
// whole reels wild, the wheel event pays the spin's win through a value and
// a multiplier wheel in place of the lines, and in free spins a fairy turns
// one to twelve cells wild. Its parameters, sound slots and event kinds,
// and its tables class.
#include "games/common/module_frame.h"

using T22PARA = games::ModulePara<"t22">;

// The game's own sound slots (32-34 are every module's, GAME_SND) and the
// sound object each loads.
struct T22SND : games::GAME_SND {
    enum Value : int {
        EV_BIG_WILD_SND = 35,
        EV_FREE_WILD_SND = 36,
        EV_3FAIRY_BGM = 37,
        EV_WHEEL_ENTER_SND = 38,
        EV_WHEEL_COME_SND = 39,
        EV_WHEEL_BGM = 40,
        EV_WHEEL_SPIN_SND = 41,
        EV_WHEEL_WIN_SND = 42,
        EV_WHEEL_ROTATE_SND = 43,
        END = 44,
    };
    static constexpr games::SoundSlot TABLE[] = {
        {EV_BIG_WILD_SND, "40ev_bigwild_snd"},
        {EV_FREE_WILD_SND, "41ev_free_wild_snd"},
        {EV_3FAIRY_BGM, "42ev_3fairy_bgm"},
        {EV_WHEEL_ENTER_SND, "43ev_wheel_enter_snd"},
        {EV_WHEEL_COME_SND, "44ev_wheel_come_snd"},
        {EV_WHEEL_BGM, "45ev_wheel_bgm"},
        {EV_WHEEL_SPIN_SND, "46ev_wheel_spin_snd"},
        {EV_WHEEL_WIN_SND, "47ev_wheel_win_snd"},
        {EV_WHEEL_ROTATE_SND, "48ev_wheel_rev_snd"},
    };
};

// The event kinds of cbox.event1kind (-1: a big wild event the builder
// dropped).
struct T22EVENT {
    enum Value : int {
        BIG_WILD = 1,  // one to five whole reels turn wild after the stop
        WHEEL = 2,     // the wheels pay the spin's win; the lines pay nothing
    };
};

class t22_def : public games::GameDef {
public:
    ENGINE_CLASS(t22_def);
    t22_def();
};

class t22_sound : public games::GameSound {
public:
    ENGINE_CLASS(t22_sound);
    t22_sound();
};
