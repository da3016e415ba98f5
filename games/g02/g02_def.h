#pragma once
// Game g02 "TAMBRO VESKOR": a 5 x 3 window on strip set B with the 30 lines
// and the common pay table, bet 30. Its parameters, sound slots and tables
// class; the strips' wild runs carry frame numbers so that a run of three
// wilds draws as one tall wild.
#include "games/common/module_frame.h"

using G02PARA = games::ModulePara<30, 3, 30>;

// Slots of the shared sound table: 32-34 as in every first-series game, the
// game's own from 35. Slots 47-51 stay empty.
struct G02SND {
    enum Value : int {
        REEL_ROLL_SND = 32,
        REEL_STOP_SND = 33,
        FREESPIN_BGM = 34,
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
        END = 52,
    };
};

inline constexpr games::StripTable G02_REEL_ANI = games::number_wild_runs(games::STRIP_SET_B);

class g02_def : public games::GameDef {
public:
    ENGINE_CLASS(g02_def);
    g02_def();
};
