#pragma once
// Game g07: a 5 x 3 window on strip set G7 with the 30 lines and the common
// pay table, bet 30. Reel 0 carries the mystery symbol 13, reels 1-4 the
// mystery symbol 12; both turn into the spin's change symbol after the stop.
// Its parameters and sound slots, and its tables class.
#include "games/common/module_frame.h"

using G07PARA = games::ModulePara<"g07">;

// The game's own sound slots (32-34 are every module's, GAME_SND) and the
// sound object each loads.
struct G07SND : games::GAME_SND {
    enum Value : int {
        EV_BOX_STOP_SND = 35,
        EV_BGM = 36,
        EV_SYMBOL_CHANGE_SND = 37,
        EV_BALLOON_MOVE_SND = 38,
        EV_CAR_MOVE_SND = 39,
        EV_BOX_DROP_SND = 40,
        EV_BOX_DOWN_SND = 41,
        EV_BOX_SMOG_SND = 42,
        EV_OBJECT_UP_SND = 43,
    };
    static constexpr games::SoundSlot TABLE[] = {
        {EV_BOX_STOP_SND, "40ev_box_stop_snd"},
        {EV_BGM, "41ev_bgm"},
        {EV_SYMBOL_CHANGE_SND, "42ev_symbol_change_snd"},
        {EV_BALLOON_MOVE_SND, "43ev_balloon_move_snd"},
        {EV_CAR_MOVE_SND, "44ev_car_move_snd"},
        {EV_BOX_DROP_SND, "45ev_box_drop_snd"},
        {EV_BOX_DOWN_SND, "46ev_box_down_snd"},
        {EV_BOX_SMOG_SND, "47ev_box_smog_snd"},
        {EV_OBJECT_UP_SND, "48ev_object_up_snd"},
    };
};

// The event kinds of the builder (cbox.event1kind).
struct G07EVENT {
    enum Value : int {
        NONE = -1,
        CAR = 1,
        BALLOON = 2,
    };
};

class g07_def : public games::GameDef {
public:
    ENGINE_CLASS(g07_def);
    g07_def();

    static constexpr int R_QB = games::R_QB;  // mystery symbol of reels 1-4
    static constexpr int R_EB = games::R_EB;  // mystery symbol of reel 0
};
