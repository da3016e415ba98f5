#pragma once
// Game t10 "DARVELL KIMO": fever symbols and coin reels on a 5 x 4 window,
// the first 40 lines of the 50-line table and the game's own strip and pay
// table, bet 40. Its parameters, sound slots and feature kinds, and its
// tables class.
#include "games/common/module_frame.h"

using T10PARA = games::ModulePara<"t10">;

// The game's own sound slots (32-34 are every module's, GAME_SND) and the
// sound object each loads.
struct T10SND : games::GAME_SND {
    enum Value : int {
        EV_COIN_STOP_SND = 35,
        EV_REACT_SND = 36,
        EV_FEVER_STOP_SND = 37,
        EV_FEVER_BGM = 38,
        EV_COIN_GET_SND = 39,
        EV_COIN_BGM = 40,
        EV_COIN_COMB_SND = 41,
        EV_FEVER_START_SND = 42,
        EV_GET_JUM_SND = 43,
        EV_COME_SND = 44,
    };
    static constexpr games::SoundSlot TABLE[] = {
        {EV_COIN_STOP_SND, "40ev_coin_stop_snd"},   {EV_REACT_SND, "41ev_react_snd"},
        {EV_FEVER_STOP_SND, "42ev_fever_stop_snd"}, {EV_FEVER_BGM, "43ev_fever_bgm"},
        {EV_COIN_GET_SND, "44ev_coin_get_snd"},     {EV_COIN_BGM, "45ev_coin_bgm"},
        {EV_COIN_COMB_SND, "46ev_coin_comb_snd"},   {EV_FEVER_START_SND, "47ev_fever_start_snd"},
        {EV_GET_JUM_SND, "48ev_get_jum_snd"},       {EV_COME_SND, "49ev_come_snd"},
    };
};

// The features of cbox.event1kind. The fever and coin bonuses pay the whole
// amount through their show (cbox.bonusjum); the coin change pays it as line
// win of the changed window.
struct T10EVENT {
    enum Value : int {
        DROPPED = -1,  // a bonus given up during the search
        NONE = 0,
        FEVER = 1,        // 3-5 fever symbols turn into digit reels
        COIN = 2,         // reels 0, 2 and 4 full of coins that show values
        COIN_CHANGE = 3,  // reel 0 full of coins that turn into amount symbols
    };
};

class t10_def : public games::GameDef {
public:
    ENGINE_CLASS(t10_def);
    t10_def();
};

class t10_sound : public games::GameSound {
public:
    ENGINE_CLASS(t10_sound);
    t10_sound();
};
