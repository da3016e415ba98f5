#pragma once
// Game t20 "PIRRO DUNVE": an undersea game on a 5 x 3 window, the first 25
// lines of the 30-line table and the common pay table, bet 25. A preview of
// passing sea creatures holds the reels by the size of the win; three bonus
// games (fish escape, old chest, golden treasure) pay a base-game win in
// place of the reels. Its parameters, sound slots and bonus kinds, and its
// tables class.
#include "games/common/module_frame.h"

using T20PARA = games::ModulePara<"t20">;

// The game's own sound slots (32-34 are every module's, GAME_SND) and the
// sound object each loads.
struct T20SND : games::GAME_SND {
    enum Value : int {
        BG_BUBLE_SND = 35,
        YEGO_FISH_GROUP_SND = 36,
        YEGO_GAORI_SND = 37,
        YEGO_JELLY_SND = 38,
        YEGO_WHALE_SND = 39,
        EV_REACT_SND = 40,
        EV1_BGM = 41,
        EV1_JUMSU_SND = 42,
        EV1_FISH_COME_SND = 43,
        EV1_BUBBLE_LOOP_SND = 44,
        EV_JUMSU_COME_SND = 45,
        EV_ENTER_START_SND = 46,
        EV2_BGM = 47,
        EV2_CHEST_STOP_SND = 48,
        EV2_CHEST_OPEN_SND = 49,
        EV2_CHEST_SPIN_SND = 50,
        EV3_BGM = 51,
        EV3_SPIN_SND = 52,
        EV3_HIT_SND = 53,
        EV3_MATCH3_SND = 54,
        END = 55,
    };
    static constexpr games::SoundSlot TABLE[] = {
        {BG_BUBLE_SND, "40bg_buble_snd"},
        {YEGO_FISH_GROUP_SND, "41yego_fish_group_snd"},
        {YEGO_GAORI_SND, "42yego_gaori_snd"},
        {YEGO_JELLY_SND, "43yego_jelly_snd"},
        {YEGO_WHALE_SND, "44yego_whale_snd"},
        {EV_REACT_SND, "45ev_react_snd"},
        {EV1_BGM, "46ev1_bgm"},
        {EV1_JUMSU_SND, "47ev1_jumsu_snd"},
        {EV1_FISH_COME_SND, "48ev1_fish_come_snd"},
        {EV1_BUBBLE_LOOP_SND, "49ev1_bubble_loop_snd"},
        {EV_JUMSU_COME_SND, "50ev_jumsu_come_snd"},
        {EV_ENTER_START_SND, "51ev_enter_start_snd"},
        {EV2_BGM, "52ev2_bgm"},
        {EV2_CHEST_STOP_SND, "53ev2_chest_stop_snd"},
        {EV2_CHEST_OPEN_SND, "54ev2_chest_open_snd"},
        {EV2_CHEST_SPIN_SND, "55ev2_chest_spin_snd"},
        {EV3_BGM, "56ev3_bgm"},
        {EV3_SPIN_SND, "57ev3_spin_snd"},
        {EV3_HIT_SND, "58ev3_hit_snd"},
        {EV3_MATCH3_SND, "59ev3_match3_snd"},
    };
};

// The bonus games of cbox.event1kind.
struct T20EVENT {
    enum Value : int {
        FISH_ESCAPE = 1,      // fish of 5 to 100 caught until the amount is used up
        OLD_CHEST = 2,        // three chest spins, the amount hidden in up to 12 chests each
        GOLDEN_TREASURE = 3,  // a drum collecting items; the prize kind's third item wins
    };
};

class t20_def : public games::GameDef {
public:
    ENGINE_CLASS(t20_def);
    t20_def();
};

class t20_sound : public games::GameSound {
public:
    ENGINE_CLASS(t20_sound);
    t20_sound();
};
