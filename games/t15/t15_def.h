#pragma once
// Game t15 "TREKKO ZULME": balls, a bat and sliding big wilds on a 5 x 3
// window, the 30-line table and the common pay table, bet 30. Its
// parameters, sound slots, event kinds and tables class.
#include "games/common/module_frame.h"

using T15PARA = games::ModulePara<"t15">;

// The game's own sound slots (32-34 are every module's, GAME_SND) and the
// sound object each loads.
struct T15SND : games::GAME_SND {
    enum Value : int {
        EV1_BALL_STOP_SND = 35,
        EV1_BALL_MOVE_SND = 36,
        EV1_JUM_READY_SND = 37,
        EV1_JUM_SND = 38,
        EV2_BALL_COME_SND = 39,
        EV2_BAT_HIT_SND = 40,
        EV2_BALL_FLY_SND = 41,
        EV2_BOOM_SND = 42,
        EV2_BMG = 43,
        EV2_WOW_SND = 44,
        EV1_BMG = 45,
    };
    static constexpr games::SoundSlot TABLE[] = {
        {EV1_BALL_STOP_SND, "40ev1_ball_stop_snd"},
        {EV1_BALL_MOVE_SND, "41ev1_ball_move_snd"},
        {EV1_JUM_READY_SND, "42ev1_jum_ready_snd"},
        {EV1_JUM_SND, "43ev1_jum_snd"},
        {EV2_BALL_COME_SND, "44ev2_ball_come_snd"},
        {EV2_BAT_HIT_SND, "45ev2_bat_hit_snd"},
        {EV2_BALL_FLY_SND, "46ev2_ball_fly_snd"},
        {EV2_BOOM_SND, "47ev2_boom_snd"},
        {EV2_BMG, "48ev2_bgm"},
        {EV2_WOW_SND, "49ev2_wow_snd"},
        {EV1_BMG, "50ev1_bgm"},
    };
};

// The base game's event kinds (free spins have none: their big wilds are
// laid on every try).
struct T15EVENT {
    enum Value : int {
        BALL_VALUES = 1,  // reel 0 all balls and more spread; the show pays the whole amount
        BAT_HIT = 2,      // a block of up to 3 x 3 cells around one cell turns wild
        // The free spins' big wilds: the spin record's kind for them (the
        // builder gives them none).
        BIG_WILDS = 3,
    };
};

// The free-spin overlay's groups on a reel's top cell.
struct T15BIGWILD {
    enum Value : int {
        SLIDES_DOWN = 0,  // the wild stack shows at the top
        SLIDES_UP = 1,    // it shows at the bottom
        FULL = 2,         // it fills the reel already
    };
};

class t15_def : public games::GameDef {
public:
    ENGINE_CLASS(t15_def);
    t15_def();
};

class t15_sound : public games::GameSound {
public:
    ENGINE_CLASS(t15_sound);
    t15_sound();
};
