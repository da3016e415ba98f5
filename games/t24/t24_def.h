#pragma once
// Game t24 "SORBEN TAKKI": one pay line (the middle row of the 5 x 3
// window), bet 30, its own strips and pay table and no wild. Wins are laid
// as five of a kind on derived stops, some as strike wins that the fighter
// show completes; a lightning preview holds the reels. Its parameters,
// sound slots and tables class.
#include "games/common/module_frame.h"

using T24PARA = games::ModulePara<"t24">;

// The game's own sound slots (32-34 are every module's, GAME_SND) and the
// sound object each loads.
struct T24SND : games::GAME_SND {
    enum Value : int {
        EV_3STOP_SND = 35,
        EV_BGM = 36,
        EV_ELECTRIC_SND = 37,
        EV_BOOM_SND = 38,
        EV_ATTACK1_SND = 39,
        EV_ATTACK2_SND = 40,
        EV_FREE_STOP_SND = 41,
        EV_FINAL_WIN_SND = 42,
        EV_MISS_SND = 43,
        EV_JUMP_SND = 44,
        EV_NEXT_ACT_SND = 45,
        EV_GIRL_COME_SND = 46,
    };
    static constexpr games::SoundSlot TABLE[] = {
        {EV_3STOP_SND, "40ev_3stop_snd"},
        {EV_BGM, "41ev_bgm"},
        {EV_ELECTRIC_SND, "42ev_electric_snd"},
        {EV_BOOM_SND, "43ev_boom_snd"},
        {EV_ATTACK1_SND, "44ev_attack1_snd"},
        {EV_ATTACK2_SND, "45ev_attack2_snd"},
        {EV_FREE_STOP_SND, "46ev_free_stop_snd"},
        {EV_FINAL_WIN_SND, "47ev_final_win_snd"},
        {EV_MISS_SND, "48ev_miss_snd"},
        {EV_JUMP_SND, "49ev_jump_snd"},
        {EV_NEXT_ACT_SND, "50ev_next_act_snd"},
        {EV_GIRL_COME_SND, "51ev_girl_come_snd"},
    };
};

// The preview's choice (cbox.yegonum) and the event kind the preview starts.
struct T24YEGO {
    enum Value : int {
        NONE = 0,
        TEASER = 1,     // the lightning without the show
        SHOW = 2,       // the lightning leading into the fighter show
        FREE_HOLD = 99, // in free spins: the preview holds the reels still spinning
    };
};
struct T24EVENT {
    enum Value : int { FIGHTER = 1 };
};

class t24_def : public games::GameDef {
public:
    ENGINE_CLASS(t24_def);
    t24_def();
};

class t24_sound : public games::GameSound {
public:
    ENGINE_CLASS(t24_sound);
    t24_sound();
};
