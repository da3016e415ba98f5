#pragma once
// Game t03 "OLMRIDGE PAVEK": cavemen and a volcano on a 5 x 3 window, the
// first 25 lines of the 30-line table and the common pay table, bet 25.
// Its parameters and sound slots, and its tables class.
#include "games/common/module_frame.h"

using T03PARA = games::ModulePara<"t03">;

// The game's own sound slots (32-34 are every module's, GAME_SND) and the
// sound object each loads.
struct T03SND : games::GAME_SND {
    enum Value : int {
        EV_BALLCANO_SND = 35,
        EV_BGM = 36,
        EV_MAGMA_SND = 37,
        EV_HIT_SND = 38,
        EV_BOOM_SND = 39,
        EV_END_SND = 40,
        EV_GONE_SND = 41,
        EV_JUMP_SND = 42,
        EV_BIGWILD_MISS_SND = 43,
        EV_JUMP_DOWN_SND = 44,
        EV_FIRE_WILD_SND = 45,
    };
    static constexpr games::SoundSlot TABLE[] = {
        {EV_BALLCANO_SND, "40ev_ballcannon_snd"},
        {EV_BGM, "41ev_bgm"},
        {EV_MAGMA_SND, "42ev_magma_snd"},
        {EV_HIT_SND, "43ev_hit_snd"},
        {EV_BOOM_SND, "44ev_boom_snd"},
        {EV_END_SND, "45ev_end_snd"},
        {EV_GONE_SND, "46ev_gone_snd"},
        {EV_JUMP_SND, "47ev_jump_snd"},
        {EV_BIGWILD_MISS_SND, "48ev_bigwild_miss_snd"},
        {EV_JUMP_DOWN_SND, "49ev_jump_down_snd"},
        {EV_FIRE_WILD_SND, "50ev_fire_wild_snd"},
    };
};

// The event kinds of cbox.event1kind.
struct T03EVENT {
    enum Value : int {
        WILD_CELLS = 1,  // base game: wild cells; free spins: three axe cells
        WILD_REELS = 2,  // base game: big wild reels; free spins: one wild reel
    };
};

class t03_def : public games::GameDef {
public:
    ENGINE_CLASS(t03_def);
    t03_def();
};

class t03_sound : public games::GameSound {
public:
    ENGINE_CLASS(t03_sound);
    t03_sound();
};
