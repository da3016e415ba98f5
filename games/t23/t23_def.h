#pragma once
// Game t23 "CADRIM ULVO": bubbles and big wilds on a 5 x 4 window, the first
// 40 lines of the 50-line table and the common pay table, bet 40. A base-game
// spin that shows two or more bonus symbols lands a teaser first: its bonus
// reels stand on their outcome while the others show no win, then respin
// upwards onto the outcome one after another. In free spins every bonus
// symbol is a wild and one to three whole reels turn wild, shown by big wilds
// dropping onto them while the reels turn. Its parameters, sound slots and
// event kinds, and its tables class.
#include "games/common/module_frame.h"

using T23PARA = games::ModulePara<"t23">;

// The game's own sound slots (32-34 are every module's, GAME_SND) and the
// sound object each loads.
struct T23SND : games::GAME_SND {
    enum Value : int {
        RESPIN_START_SND = 35,
        RESPIN_BGM = 36,
        EV_FREE_DROP_SND = 37,
        EV_FREE_BUBBLE_SND = 38,
    };
    static constexpr games::SoundSlot TABLE[] = {
        {RESPIN_START_SND, "40respin_start_snd"},
        {RESPIN_BGM, "41respin_bgm"},
        {EV_FREE_DROP_SND, "42free_wild_start_snd"},
        {EV_FREE_BUBBLE_SND, "43free_bubble_snd"},
    };
};

// The one event kind of cbox.event1kind: the held-reel respin.
struct T23EVENT {
    enum Value : int { RESPIN = 1 };
};

// The preview kind of every free spin: the big wilds drop while it holds the
// reels.
inline constexpr int kT23DropPreview = 2;

class t23_def : public games::GameDef {
public:
    ENGINE_CLASS(t23_def);
    t23_def();
};

class t23_sound : public games::GameSound {
public:
    ENGINE_CLASS(t23_sound);
    t23_sound();
};
