#pragma once
// Game g17 "DOVRA FANDO": a 5 x 4 window on its own strip (eight mystery
// symbols on each of reels 1-4, the bonus symbol on reels 0-2 only) with
// the first 40 of the 50 lines and the common pay table, bet 40. Its
// parameters and sound slots, and its tables class.
#include "games/common/module_frame.h"

using G17PARA = games::ModulePara<"g17">;

// The game's own sound slots (32-34 are every module's, GAME_SND) and the
// sound object each loads.
struct G17SND : games::GAME_SND {
    enum Value : int {
        EV_SAFE_MOVE_SND = 35,
        EV_BGM = 36,
        EV_COVER_COME_SND = 37,
        EV_COVER_OUT_SND = 38,
        EV_SAFE_OPEN_SND = 39,
        EV_SAFE_CLOSE_SND = 40,
        EV_SAFE_GONE_SND = 41,
        EV_SAFE_MISS_SND = 42,
        EV_SAFE_SUCCESS_SND = 43,
        EV_SYMBOL_HIT_SND = 44,
        EV_SYMBOL_CHANGE_SND = 45,
        EV_CHIP_DOWN_SND = 46,
        EV_CHIP_DRUM_SND = 47,
    };
    static constexpr games::SoundSlot TABLE[] = {
        {EV_SAFE_MOVE_SND, "40ev_safe_move_snd"},
        {EV_BGM, "41ev_bgm"},
        {EV_COVER_COME_SND, "42ev_cover_come_snd"},
        {EV_COVER_OUT_SND, "43ev_cover_out_snd"},
        {EV_SAFE_OPEN_SND, "44ev_safe_open_snd"},
        {EV_SAFE_CLOSE_SND, "45ev_safe_close_snd"},
        {EV_SAFE_GONE_SND, "46ev_safe_gone_snd"},
        {EV_SAFE_MISS_SND, "47ev_safe_miss_snd"},
        {EV_SAFE_SUCCESS_SND, "48ev_safe_success_snd"},
        {EV_SYMBOL_HIT_SND, "49ev_symbol_hit_snd"},
        {EV_SYMBOL_CHANGE_SND, "50ev_symbol_change_snd"},
        {EV_CHIP_DOWN_SND, "51ev_chip_down_snd"},
        {EV_CHIP_DRUM_SND, "52ev_chip_drum_snd"},
    };
};

class g17_def : public games::GameDef {
public:
    ENGINE_CLASS(g17_def);
    g17_def();
};
