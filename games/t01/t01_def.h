#pragma once
// Game t01 "QUILDER BRANE": a 5 x 3 window on strip set A (the bonus symbol
// only on reels 0-2, at most once in a reel's window), the first 25 lines of
// the 30-line table and the common pay table, bet 25. Its parameters, sound
// slots and tables class.
#include "games/common/module_frame.h"

using T01PARA = games::ModulePara<"t01">;

// The game's own sound slots (32-34 are every module's, GAME_SND) and the
// sound object each loads.
struct T01SND : games::GAME_SND {
    enum Value : int {
        EV_3STOP_SND = 35,
        EV_BGM = 36,
        EV_SYMBOL_COME_SND = 37,
        EV_SHOOT_SND = 38,
        EV_BOOM_SND = 39,
        EV_DYNA_DRAW_SND = 40,
        EV_YEGO_START_SND = 41,
        EV_YEGO_STOP_SND = 42,
        EV_YEGO_MISS_SND = 43,
        EV_END_SND = 44,
    };
    static constexpr games::SoundSlot TABLE[] = {
        {EV_3STOP_SND, "40ev_3stop_snd"},
        {EV_BGM, "41ev_bgm"},
        {EV_SYMBOL_COME_SND, "42ev_symbol_come_snd"},
        {EV_SHOOT_SND, "43ev_shoot_snd"},
        {EV_BOOM_SND, "44ev_boom_snd"},
        {EV_DYNA_DRAW_SND, "45ev_dyna_draw_snd"},
        {EV_YEGO_START_SND, "46ev_y_start_snd"},
        {EV_YEGO_STOP_SND, "47ev_y_stop_snd"},
        {EV_YEGO_MISS_SND, "48ev_y_miss_snd"},
        {EV_END_SND, "49ev_end_snd"},
    };
};

// The wolf's event kinds of cbox.event1kind (0 in free spins: no rewrite).
struct T01EVENT {
    enum Value : int {
        DYNAMITE = 1,  // reels 0 .. n-1 wholly
        GUN = 2,       // reel 0 wholly and 3-12 cells of reels 1-4
        GUN_BOMB = 3,  // 3-15 cells anywhere
    };
};

class t01_def : public games::GameDef {
public:
    ENGINE_CLASS(t01_def);
    t01_def();
};

class t01_sound : public games::GameSound {
public:
    ENGINE_CLASS(t01_sound);
    t01_sound();
};
