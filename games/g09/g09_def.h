#pragma once
// Game g09 "LUTHRA BEMS": a 5 x 3 window on its own strips with the 30 lines
// and the common pay table, bet 30. Its parameters and sound slots, and its
// tables class.
#include "games/common/module_frame.h"

using G09PARA = games::ModulePara<"g09">;

// The game's own sound slots (32-34 are every module's, GAME_SND) and the
// sound object each loads.
struct G09SND : games::GAME_SND {
    enum Value : int {
        EV_BACK_SPIN_SND = 35,
        EV_GEM_GIVE_SND = 36,
        EV_GEM_STOP_SND = 37,
        EV_GEM_BOOM_SND = 38,
        EV_GEM_WILD_SND = 39,
        EV_GEM_MOVE_SND = 40,
        EV_GEM_HOLD_SND = 41,
        EV_BGM = 42,
        EV_HIT_SND = 43,
        END = 44,
    };
    static constexpr games::SoundSlot TABLE[] = {
        {EV_BACK_SPIN_SND, "40ev_back_spin_snd"},
        {EV_GEM_GIVE_SND, "41ev_gem_give_snd"},
        {EV_GEM_STOP_SND, "42ev_gem_stop_snd"},
        {EV_GEM_BOOM_SND, "43ev_gem_boom_snd"},
        {EV_GEM_WILD_SND, "44ev_gem_wild_snd"},
        {EV_GEM_MOVE_SND, "45ev_gem_move_snd"},
        {EV_GEM_HOLD_SND, "46ev_gem_hold_snd"},
        {EV_BGM, "47ev_bgm"},
        {EV_HIT_SND, "48ev_hit_snd"},
    };
};

class g09_def : public games::GameDef {
public:
    ENGINE_CLASS(g09_def);
    g09_def();
};
