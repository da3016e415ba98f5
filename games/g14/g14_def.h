#pragma once
// Game g14 "PROBEK ULVAN": a 5 x 4 window on its own strip (four mystery
// symbols on reel 0 at stops 0-3, the bonus symbol on reels 0-2 only) with
// the first 40 of the 50 lines and the common pay table, bet 40. Its
// parameters and sound slots, and its tables class.
#include "games/common/module_frame.h"

using G14PARA = games::ModulePara<"g14">;

// The game's own sound slots (32-34 are every module's, GAME_SND) and the
// sound object each loads.
struct G14SND : games::GAME_SND {
    enum Value : int {
        EV_START_SND = 35,
        EV_BGM = 36,
        EV_POSION_COME_SND = 37,
        EV_POSION_SUCCESS_SND = 38,
        EV_POSION_FAIL_SND = 39,
        EV_CAULDRON_COME_SND = 40,
        EV_CAULDRON_FIRE_SND = 41,
        EV_SYMBOL_INDECATE_SND = 42,
        EV_LAY_DOWN_SND = 43,
        EV_CHANGE_SND = 44,
        EV_POSION_IN_SND = 45,
        EV_CAULDRON_FIRE2_SND = 46,
        EV_CAULDRON_EAT_SND = 47,
    };
    static constexpr games::SoundSlot TABLE[] = {
        {EV_START_SND, "40ev_start_snd"},
        {EV_BGM, "41ev_bgm"},
        {EV_POSION_COME_SND, "42ev_posion_come_snd"},
        {EV_POSION_SUCCESS_SND, "43ev_posion_success_snd"},
        {EV_POSION_FAIL_SND, "44ev_posion_fail_snd"},
        {EV_CAULDRON_COME_SND, "45ev_cauldron_come_snd"},
        {EV_CAULDRON_FIRE_SND, "46ev_cauldron_fire_snd"},
        {EV_SYMBOL_INDECATE_SND, "47ev_symbol_indecate_snd"},
        {EV_LAY_DOWN_SND, "48ev_lay_down_snd"},
        {EV_CHANGE_SND, "49ev_change_snd"},
        {EV_POSION_IN_SND, "50ev_posion_in_snd"},
        {EV_CAULDRON_FIRE2_SND, "51ev_cauldron_fire2_snd"},
        {EV_CAULDRON_EAT_SND, "52ev_cauldron_eat_snd"},
    };
};

class g14_def : public games::GameDef {
public:
    ENGINE_CLASS(g14_def);
    g14_def();
};
