#pragma once
// Game g05 "NIVRO TALMEK": a 5 x 3 window on strip set D with the 30 lines
// and the common pay table, bet 30. Its parameters and sound slots, and its
// tables class.
#include "games/common/module_frame.h"

using G05PARA = games::ModulePara<"g05">;

// The game's own sound slots (32-34 are every module's, GAME_SND) and the
// sound object each loads.
struct G05SND : games::GAME_SND {
    enum Value : int {
        YEGO_START_SND = 35,
        EV_BGM = 36,
        EV_LAMP_START_SND = 37,
        EV_SYMBOL_COME_SND = 38,
        EV_SYMBOL_SEND_SND = 39,
        EV_SYMBOL_BOOM_SND = 40,
    };
    static constexpr games::SoundSlot TABLE[] = {
        {YEGO_START_SND, "40yego_start_snd"},
        {EV_BGM, "41ev_bgm"},
        {EV_LAMP_START_SND, "42ev_lamp_start_snd"},
        {EV_SYMBOL_COME_SND, "43ev_symbol_come_snd"},
        {EV_SYMBOL_SEND_SND, "44ev_symbol_send_snd"},
        {EV_SYMBOL_BOOM_SND, "45ev_symbol_boom_snd"},
    };
};

class g05_def : public games::GameDef {
public:
    ENGINE_CLASS(g05_def);
    g05_def();
};
