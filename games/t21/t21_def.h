#pragma once
// Game t21 "ESKAL MORBIN": mystery symbols on a 5 x 3 window, the first 25
// lines of the 30-line table and the common pay table, bet 25. Every
// mystery symbol of a spin turns into one reveal symbol; the hold-and-respin
// show holds the mystery symbols and wilds and spins the other cells twice
// more for the same amount. Its parameters, sound slots and tables class.
#include "games/common/module_frame.h"

using T21PARA = games::ModulePara<"t21">;

// The game's own sound slots (32-34 are every module's, GAME_SND) and the
// sound object each loads.
struct T21SND : games::GAME_SND {
    enum Value : int {
        EV1_3STOP_SND = 35,
        EV1_BGM = 36,
        EV1_CHAR_COME = 37,
        EV1_CHAR_MOVE = 38,
        EV_SYMBOL_CHANGE = 39,
    };
    static constexpr games::SoundSlot TABLE[] = {
        {EV1_3STOP_SND, "40ev1_3stop_snd"},
        {EV1_BGM, "41ev1_bgm"},
        {EV1_CHAR_COME, "42ev1_char_come"},
        {EV1_CHAR_MOVE, "43ev1_char_move"},
        {EV_SYMBOL_CHANGE, "44ev_symbol_change"},
    };
};

// The one event kind of cbox.event1kind: the hold-and-respin show.
struct T21EVENT {
    enum Value : int { HOLD_RESPIN = 1 };
};

class t21_def : public games::GameDef {
public:
    ENGINE_CLASS(t21_def);
    t21_def();
};

class t21_sound : public games::GameSound {
public:
    ENGINE_CLASS(t21_sound);
    t21_sound();
};
