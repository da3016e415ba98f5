#pragma once
// Game g11 "PELMIR ANTHOVE": a 5 x 4 window with the first 40 of the 50
// lines and the common pay table, bet 40. Its parameters, sound slots and
// tables class. The strip carries the wild only in runs of four, and each
// wild is drawn as its piece (0-3) of one tall wild.
#include "games/common/module_frame.h"

using G11PARA = games::ModulePara<40, 4, 40>;

// Slots of the shared sound table: 32-34 as in every first-series game, the
// game's own from 35.
struct G11SND {
    enum Value : int {
        REEL_ROLL_SND = 32,
        REEL_STOP_SND = 33,
        FREESPIN_BGM = 34,
        EV_AL_FAIL_SND = 35,
        EV_AL_SUCCESS_SND = 36,
        EV_COMMET_COME_SND = 37,
        EV_COMMET_SHAKE_SND = 38,
        EV_COMMET_BOOM_SND = 39,
        EV_COMMET_BIG_BOOM_SND = 40,
        EV_BIG_RESULT_SND = 41,
        EV_COMMET_BIG_COME_SND = 42,
        END = 43,
    };
};

// The frame of every strip position: a wild's index in its run (0-3).
inline constexpr games::StripTable G11_REEL_ANI = games::number_wild_runs(*games::module_tables("g11")->D_REEL);

class g11_def : public games::GameDef {
public:
    ENGINE_CLASS(g11_def);
    g11_def();
};
