#pragma once
// Game t05 "SOLVIK RUMAZ": a bull fight on a 5 x 3 window, the first 25
// lines of the 30-line table and the common pay table, bet 25. Its
// parameters, sound slots and bull colours, and its tables class.
#include "games/common/module_frame.h"

using T05PARA = games::ModulePara<"t05">;

// The game's own sound slots (32-34 are every module's, GAME_SND) and the
// sound object each loads.
struct T05SND : games::GAME_SND {
    enum Value : int {
        EV_START_SND = 35,
        EV_START2_SND = 36,
        EV_START_BGM = 37,
        EV_HIT_SND = 38,
        EV_MARK_WIN_SND = 39,
        EV_MARK_SMOG_SND = 40,
        EV_LAST_HIT_SND = 41,
    };
    static constexpr games::SoundSlot TABLE[] = {
        {EV_START_SND, "40ev_start_snd"},
        {EV_START2_SND, "41ev_start2_snd"},
        {EV_START_BGM, "42ev_start_bgm"},
        {EV_HIT_SND, "43ev_hit_snd"},
        {EV_MARK_WIN_SND, "44ev_mark_win_snd"},
        {EV_MARK_SMOG_SND, "45ev_mark_smog_snd"},
        {EV_LAST_HIT_SND, "46ev_last_hit_snd"},
    };
};

// The bull colours (cbox.evsymbol_kind1, the overlay cells' reelkind); the
// wild face of colour c is frame c + 1 of the wild.
struct T05COLOR {
    enum Value : int { RED = 0, BLACK = 1 };
};

// cbox.event1kind once the bull overlay is drawn.
constexpr int kT05BullOverlay = 1;

class t05_def : public games::GameDef {
public:
    ENGINE_CLASS(t05_def);
    t05_def();
};

class t05_sound : public games::GameSound {
public:
    ENGINE_CLASS(t05_sound);
    t05_sound();
};
