#pragma once
// Game t16 "GROVIN DESSAL": hold and respin on a 5 x 3 window, the 30-line
// table and the common pay table, bet 30. Its parameters, sound slots and
// tables class.
#include "games/common/module_frame.h"

using T16PARA = games::ModulePara<"t16">;

// The game's own sound slots (32-34 are every module's, GAME_SND) and the
// sound object each loads.
struct T16SND : games::GAME_SND {
    enum Value : int {
        EV1_3STOP_SND = 35,
        EV1_BGM = 36,
        EV1_CHAR_COME_SND = 37,
        EV1_CHAR_MOVE_SND = 38,
        EV1_HIT_SND = 39,
        EV1_RESPIN_HIT_SND = 40,
        EV1_SYMBOL_RESULT_SND = 41,
    };
    static constexpr games::SoundSlot TABLE[] = {
        {EV1_3STOP_SND, "40ev1_3stop_snd"},
        {EV1_BGM, "41ev1_bgm"},
        {EV1_CHAR_COME_SND, "42ev1_char_come_snd"},
        {EV1_CHAR_MOVE_SND, "43ev1_char_move_snd"},
        {EV1_HIT_SND, "44ev1_hit_snd"},
        {EV1_RESPIN_HIT_SND, "45ev1_respin_hit_snd"},
        {EV1_SYMBOL_RESULT_SND, "46ev1_symbol_result_snd"},
    };
};

// The one event kind: reel 0 lands on three of the held symbol, the held
// cells keep their faces and the other reels respin once.
struct T16EVENT {
    enum Value : int { HOLD_AND_RESPIN = 1 };
};

class t16_def : public games::GameDef {
public:
    ENGINE_CLASS(t16_def);
    t16_def();
};

class t16_sound : public games::GameSound {
public:
    ENGINE_CLASS(t16_sound);
    t16_sound();
};
