#pragma once
// Game g10 "SKORVA LINDAB": a 5 x 4 window on the shared strips with 40
// lines and the common pay table, bet 40. Its parameters and sound slots,
// and its tables class.
#include "games/common/module_frame.h"

using G10PARA = games::ModulePara<"g10">;

// The game's own sound slots (32-34 are every module's, GAME_SND) and the
// sound object each loads.
struct G10SND : games::GAME_SND {
    enum Value : int {
        EV_KEY_UP_SND = 35,
        EV_KEY_RUSH_SND = 36,
        EV_CHEST_OPEN_SND = 37,
        EV_CHEST_GIVE_SND = 38,
        EV_SYMBOL_SEND_SND = 39,
        EV_SYMBOL_BOOM_SND = 40,
        EV_SYMBOL_OPEN_SND = 41,
        EV_BGM = 42,
        END = 43,
    };
    static constexpr games::SoundSlot TABLE[] = {
        {EV_KEY_UP_SND, "40ev_key_up_snd"},
        {EV_KEY_RUSH_SND, "41ev_key_rush_snd"},
        {EV_CHEST_OPEN_SND, "42ev_chest_open_snd"},
        {EV_CHEST_GIVE_SND, "43ev_chest_give_snd"},
        {EV_SYMBOL_SEND_SND, "44ev_symbol_send_snd"},
        {EV_SYMBOL_BOOM_SND, "45ev_symbol_boom_snd"},
        {EV_SYMBOL_OPEN_SND, "46ev_symbol_open_snd"},
        {EV_BGM, "47ev_bgm"},
    };
};

class g10_def : public games::GameDef {
public:
    ENGINE_CLASS(g10_def);
    g10_def();
};
