#pragma once
// Game g16 "BORVIN TELKA": a 5 x 4 window on the shared strip with the
// bonus symbols of reels 3 and 4 replaced (bonus symbols on reels 0-2
// only), the first 40 of the 50 lines and the common pay table, bet 40. Its
// parameters and sound slots, and its tables class.
#include "games/common/module_frame.h"

using G16PARA = games::ModulePara<"g16">;

// The game's own sound slots (32-34 are every module's, GAME_SND) and the
// sound object each loads.
struct G16SND : games::GAME_SND {
    enum Value : int {
        EV_DOOR_CLOSE_SND = 35,
        EV_DOOR_OPEN_SND = 36,
        EV_FIRST_STOP_SND = 37,
        EV_BOOM_EFX_SND = 38,
        EV_DUCK_SND = 39,
        EV_CHICKEN_SND = 40,
        EV_GOAT_SND = 41,
        EV_SHEEP_SND = 42,
        EV_PIG_SND = 43,
        EV_COW_SND = 44,
        EV_RUN_SND = 45,
        EV_SYMBOL_CHANGE_SND = 46,
        EV_BGM = 47,
        EV_SYMBOL_CHANGE2_SND = 48,
        BG_THUNDER_SND = 49,
        EV_SHINE_SND = 50,
    };
    static constexpr games::SoundSlot TABLE[] = {
        {EV_DOOR_CLOSE_SND, "40ev_door_close_snd"},
        {EV_DOOR_OPEN_SND, "41ev_door_open_snd"},
        {EV_FIRST_STOP_SND, "42ev_first_stop_snd"},
        {EV_BOOM_EFX_SND, "43ev_boom_efx_snd"},
        {EV_DUCK_SND, "44ev_duck_snd"},
        {EV_CHICKEN_SND, "45ev_chicken_snd"},
        {EV_GOAT_SND, "46ev_goat_snd"},
        {EV_SHEEP_SND, "47ev_sheep_snd"},
        {EV_PIG_SND, "48ev_pig_snd"},
        {EV_COW_SND, "49ev_cow_snd"},
        {EV_RUN_SND, "50ev_run_snd"},
        {EV_SYMBOL_CHANGE_SND, "51ev_symbol_change_snd"},
        {EV_BGM, "52ev_bgm"},
        {EV_SYMBOL_CHANGE2_SND, "53ev_symbol_change2_snd"},
        {BG_THUNDER_SND, "54bg_thunder_snd"},
        {EV_SHINE_SND, "55ev_shine_snd"},
    };
};

class g16_def : public games::GameDef {
public:
    ENGINE_CLASS(g16_def);
    g16_def();
};
