#pragma once
// Game g02 "TAMBRO VESKOR": a 5 x 3 window on strip set B with the 30 lines
// and the common pay table, bet 30. Its parameters, sound slots and tables
// class; the strips' wild runs carry frame numbers so that a run of three
// wilds draws as one tall wild.
#include "games/common/module_frame.h"

using G02PARA = games::ModulePara<"g02">;

// The game's own sound slots (32-34 are every module's, GAME_SND) and the
// sound object each loads; 47-51 have none and stay empty.
struct G02SND : games::GAME_SND {
    enum Value : int {
        EV_BGM = 35,
        EV_LION_CRY_SND = 36,
        EV_ZEBRA_SND = 37,
        EV_CROCODILE_SND = 38,
        EV_ELEPHANT_SND = 39,
        EV_SYMBOL_ROT_SND = 40,
        EV_SYMBOL_COME_SND = 41,
        EV_HIT_SND = 42,
        EV_HIT2_SND = 43,
        EV_WILD_SND = 44,
        EV_SYMBOL_GONE_SND = 45,
        EV_LION_LAND_SND = 46,
        EV_MISS_SND = 47,
        EV_END_SND = 48,
        EV_COME_SND = 49,
        EV_JUMP_SND = 50,
        EV_SHEEP_SND = 51,
    };
    static constexpr games::SoundSlot TABLE[] = {
        {EV_BGM, "40ev_bgm"},
        {EV_LION_CRY_SND, "41ev_lion_cry_snd"},
        {EV_ZEBRA_SND, "42ev_zebra_snd"},
        {EV_CROCODILE_SND, "43ev_crocodile_snd"},
        {EV_ELEPHANT_SND, "44ev_elephant_snd"},
        {EV_SYMBOL_ROT_SND, "45ev_symbol_rot_snd"},
        {EV_SYMBOL_COME_SND, "46ev_symbol_come_snd"},
        {EV_HIT_SND, "47ev_hit_snd"},
        {EV_HIT2_SND, "48ev_hit2_snd"},
        {EV_WILD_SND, "49ev_wild_stop_snd"},
        {EV_SYMBOL_GONE_SND, "50ev_symbol_gone_snd"},
        {EV_LION_LAND_SND, "51ev_rion_land_snd"},
    };
};

inline constexpr games::StripTable G02_REEL_ANI = games::number_wild_runs(games::STRIP_SET_B);

class g02_def : public games::GameDef {
public:
    ENGINE_CLASS(g02_def);
    g02_def();
};
