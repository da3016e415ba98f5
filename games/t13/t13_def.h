#pragma once
// Game t13 "YOSSEL FRADE": mystery symbols revealed as one symbol on every
// spin, the magic hand that fills the reels showing one when reel 0 lands
// three, and the hat event after the result (Magic Hit, Making Gem, Free
// Spin) on a 5 x 3 window of 25 lines, bet 25. Its parameters, sound slots
// and event kinds, and its tables class.
#include "games/common/module_frame.h"

using T13PARA = games::ModulePara<"t13">;

// The game's own sound slots (32-34 are every module's, GAME_SND) and the
// sound object each loads.
struct T13SND : games::GAME_SND {
    enum Value : int {
        EV_3STOP_SND = 35,
        EV_SYMBOL_CHANGE_SND = 36,
        EV_BGM = 37,
        EV_HIT_SND = 38,
        EV_FIRST_RESULT_SND = 39,
        EV_JUM_UP_SND = 40,
        EV_JUM_WIN_SND = 41,
        EV_JUM_COUNT_SND = 42,
        EV_HAT_COME_SND = 43,
        EV_ENTER_SND = 44,
        EV_END_SND = 45,
        END = 46,
    };
    static constexpr games::SoundSlot TABLE[] = {
        {EV_3STOP_SND, "40ev_3stop_snd"},
        {EV_SYMBOL_CHANGE_SND, "41symbol_change_snd"},
        {EV_BGM, "42ev_bgm"},
        {EV_HIT_SND, "43ev_hit_snd"},
        {EV_FIRST_RESULT_SND, "44ev_first_result_snd"},
        {EV_JUM_UP_SND, "45ev_jum_up_snd"},
        {EV_JUM_WIN_SND, "46ev_jum_win_snd"},
        {EV_JUM_COUNT_SND, "47ev_jum_cnt_snd"},
        {EV_HAT_COME_SND, "48ev_hat_come_snd"},
        {EV_ENTER_SND, "49ev_enter_snd"},
        {EV_END_SND, "50ev_end_snd"},
    };
};

// The hat event's kinds (cbox.event1kind).
struct T13EVENT {
    enum Value : int {
        MAGIC_HIT = 1,   // four hits count the win up to bonusjum
        MAKING_GEM = 2,  // the win counts up, a gem at each gem level
        FREE_SPIN = 3,   // four hits count the award's free spins
    };
};

class t13_def : public games::GameDef {
public:
    ENGINE_CLASS(t13_def);
    t13_def();
};

class t13_sound : public games::GameSound {
public:
    ENGINE_CLASS(t13_sound);
    t13_sound();
};
