#pragma once
// Game t19 "KELLVOR AMSTE": a sea game on a 5 x 3 window, the first 25 lines
// of the 30-line table and the common pay table, bet 25. A ship battle or an
// island pick pays a base-game win in place of the reels, a four-level
// preview holds the reels while the win is teased, and every free spin gets
// 3 to 12 wild cells that a chest shoots onto the stopped reels. Its
// parameters, sound slots and event kinds, and its tables class.
#include "games/common/module_frame.h"

using T19PARA = games::ModulePara<"t19">;

// The game's own sound slots (32-34 are every module's, GAME_SND) and the
// sound object each loads.
struct T19SND : games::GAME_SND {
    enum Value : int {
        YEGO_START_SND = 35,
        YEGO_MOVE_SND = 36,
        YEGO_SCOPE_SND = 37,
        EV_SHAKE_SND = 38,
        EV_ENTER_SND = 39,
        EV1_BGM = 40,
        EV1_FIRE_SND = 41,
        EV1_BOOM_SND = 42,
        EV2_BGM = 43,
        EV2_MOVE_START_SND = 44,
        EV2_TOTAL_ADD_SND = 45,
        EV2_GET_SND = 46,
        EV2_SKULL_SND = 47,
        EV2_MOVE_SND = 48,
        YEGO_1_SND = 49,
        YEGO_2_SND = 50,
        YEGO_3_SND = 51,
        FREE_EV_OPEN_SND = 52,
        FREE_EV_WILD_SND = 53,
    };
    static constexpr games::SoundSlot TABLE[] = {
        {YEGO_START_SND, "40yego_start_snd"},
        {YEGO_MOVE_SND, "41yego_move_snd"},
        {YEGO_SCOPE_SND, "42yego_scope_snd"},
        {EV_SHAKE_SND, "43ev_shake_snd"},
        {EV_ENTER_SND, "44ev_enter_snd"},
        {EV1_BGM, "45ev1_bgm"},
        {EV1_FIRE_SND, "46ev1_fire_snd"},
        {EV1_BOOM_SND, "47ev1_boom_snd"},
        {EV2_BGM, "48ev2_bgm"},
        {EV2_MOVE_START_SND, "49ev2_move_start_snd"},
        {EV2_TOTAL_ADD_SND, "50ev2_total_add_snd"},
        {EV2_GET_SND, "51ev2_get_snd"},
        {EV2_SKULL_SND, "52ev2_skull"},
        {EV2_MOVE_SND, "53ev2_move_snd"},
        {YEGO_1_SND, "54yego_1_snd"},
        {YEGO_2_SND, "55yego_2_snd"},
        {YEGO_3_SND, "56yego_3_snd"},
        {FREE_EV_OPEN_SND, "57free_ev_open_snd"},
        {FREE_EV_WILD_SND, "58free_ev_wild_snd"},
    };
};

// The bonus events of cbox.event1kind; both pay the spin's whole win
// (cbox.bonusjum) on a window that pays nothing.
struct T19EVENT {
    enum Value : int {
        BATTLE = 1,  // a ship fires at a raider, every hit a piece of the win
        ISLAND = 2,  // a cursor runs round an island and stops on chests, then the skull
    };
};

class t19_def : public games::GameDef {
public:
    ENGINE_CLASS(t19_def);
    t19_def();
};

class t19_sound : public games::GameSound {
public:
    ENGINE_CLASS(t19_sound);
    t19_sound();
};
