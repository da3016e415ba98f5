#pragma once
// Game g11 "PELMIR ANTHOVE": a 5 x 4 window with the first 40 of the 50
// lines and the common pay table, bet 40. Its parameters, sound slots and
// tables class. The strip carries the wild only in runs of four, and each
// wild is drawn as its piece (0-3) of one tall wild.
#include "games/common/module_frame.h"

using G11PARA = games::ModulePara<"g11">;

// The game's own sound slots (32-34 are every module's, GAME_SND) and the
// sound object each loads.
struct G11SND : games::GAME_SND {
    enum Value : int {
        EV_AL_FAIL_SND = 35,
        EV_AL_SUCCESS_SND = 36,
        EV_COMMET_COME_SND = 37,
        EV_COMMET_SHAKE_SND = 38,
        EV_COMMET_BOOM_SND = 39,
        EV_COMMET_BIG_BOOM_SND = 40,
        EV_BIG_RESULT_SND = 41,
        EV_COMMET_BIG_COME_SND = 42,
    };
    static constexpr games::SoundSlot TABLE[] = {
        {EV_AL_FAIL_SND, "40ev_al_fail_snd"},
        {EV_AL_SUCCESS_SND, "41ev_al_success_snd"},
        {EV_COMMET_COME_SND, "42ev_commet_come_snd"},
        {EV_COMMET_SHAKE_SND, "43ev_commet_shake_snd"},
        {EV_COMMET_BOOM_SND, "44ev_commet_boom_snd"},
        {EV_COMMET_BIG_BOOM_SND, "45ev_commet_big_boom_snd"},
        {EV_BIG_RESULT_SND, "46ev_big_result_snd"},
        {EV_COMMET_BIG_COME_SND, "47ev_commet_big_come_snd"},
    };
};

// The frame of every strip position: a wild's index in its run (0-3).
inline constexpr games::StripTable G11_REEL_ANI = games::number_wild_runs(*games::module_tables("g11")->D_REEL);

class g11_def : public games::GameDef {
public:
    ENGINE_CLASS(g11_def);
    g11_def();
};
