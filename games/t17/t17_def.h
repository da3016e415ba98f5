#pragma once
// Game t17 "HOBRIK VANTE": mystery symbols on a 5 x 3 window, the first 25
// lines of the 30-line table and the common pay table, bet 25. The coin and
// safe events pay a base-game win in place of the reels; in free spins reel
// 0's mystery symbols are wilds and the others reveal one symbol of reel 0.
// Its parameters, sound slots and event kinds, and its tables class.
#include "games/common/module_frame.h"

using T17PARA = games::ModulePara<"t17">;

// The game's own sound slots (32-34 are every module's, GAME_SND) and the
// sound object each loads.
struct T17SND : games::GAME_SND {
    enum Value : int {
        EV_COIN_STOP_SND = 35,
        EV_COIN_BGM = 36,
        EV_COIN_GROW_SND = 37,
        EV_COIN_COMBINE_SND = 38,
        EV_SYMBOL_CHANGE_SND = 39,
        EV_JUM_HIT_SND = 40,
        EV_SAFE_BGM = 41,
        EV_SAFE_MOVE_SND = 42,
        EV_SAFE_OPEN_SND = 43,
        EV_SAFE_MVOE_STOP_SND = 44,
        EV_SAFE_OPEN_EFX_SND = 45,
        EV_FREE_BOX_SND = 46,
    };
    static constexpr games::SoundSlot TABLE[] = {
        {EV_COIN_STOP_SND, "40ev_coin_stop_snd"},
        {EV_COIN_BGM, "41ev_coin_bgm"},
        {EV_COIN_GROW_SND, "42ev_coin_grow_snd"},
        {EV_COIN_COMBINE_SND, "43ev_coin_combine_snd"},
        {EV_SYMBOL_CHANGE_SND, "44ev_symbol_change_snd"},
        {EV_JUM_HIT_SND, "45ev_jum_hit_snd"},
        {EV_SAFE_BGM, "46ev_safe_bgm"},
        {EV_SAFE_MOVE_SND, "47ev_safe_move_snd"},
        {EV_SAFE_OPEN_SND, "48ev_safe_open_snd"},
        {EV_SAFE_MVOE_STOP_SND, "49ev_safe_rotate_snd"},
        {EV_SAFE_OPEN_EFX_SND, "50ev_safe_openefx_snd"},
        {EV_FREE_BOX_SND, "51ev_free_box_snd"},
    };
};

// The event kinds of cbox.event1kind.
struct T17EVENT {
    enum Value : int {
        COIN = 1,  // the window's mystery symbols become coins, collected one by one
        SAFE = 2,  // a safe opens and counts the win up
    };
};

class t17_def : public games::GameDef {
public:
    ENGINE_CLASS(t17_def);
    t17_def();
};

class t17_sound : public games::GameSound {
public:
    ENGINE_CLASS(t17_sound);
    t17_sound();
};
