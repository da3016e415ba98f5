#pragma once
// Game g15: a 5 x 4 window on strip set D with the first 40 of the 50 lines
// and the common pay table, bet 40. Its parameters and sound slots, and its
// tables class.
#include "games/common/module_frame.h"

using G15PARA = games::ModulePara<"g15">;

// The game's own sound slots (32-34 are every module's, GAME_SND) and the
// sound object each loads.
struct G15SND : games::GAME_SND {
    enum Value : int {
        NORMAL_BACK_BGM = 35,
        YEGO_FISH_GROUP_SND = 36,
        YEGO_NEXT_SND = 37,
        YEGO_DOLPHIN_SND = 38,
        YEGO_SHARK_SND = 39,
        YEGO_WHALE_SND = 40,
        EV_HIT_SND = 41,
        YEGO_SCENE_END_SND = 42,
        YEGO_RETURN_SND = 43,
        EV_HIT2_SND = 44,
        EV_FISH_GROUP_WILD_BGM = 45,
    };
    static constexpr games::SoundSlot TABLE[] = {
        {NORMAL_BACK_BGM, "40normal_bmg"},
        {YEGO_FISH_GROUP_SND, "41ev_fishgroup_snd"},
        {YEGO_NEXT_SND, "42ev_next_snd"},
        {YEGO_DOLPHIN_SND, "43yego_dolphin_snd"},
        {YEGO_SHARK_SND, "44yego_shark_snd"},
        {YEGO_WHALE_SND, "45yego_whale_snd"},
        {EV_HIT_SND, "46ev_hit_snd"},
        {YEGO_SCENE_END_SND, "47yego_scene_end_snd"},
        {YEGO_RETURN_SND, "48yego_return_snd"},
        {EV_HIT2_SND, "49ev_hit2_snd"},
        {EV_FISH_GROUP_WILD_BGM, "50ev_fishgroup_wild_bgm"},
    };
};

class g15_def : public games::GameDef {
public:
    ENGINE_CLASS(g15_def);
    g15_def();
};
