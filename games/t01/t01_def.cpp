#include "games/t01/t01_def.h"

t01_def::t01_def() : GameDef(*games::module_tables("t01")) {}

t01_sound::t01_sound()
    : GameSound({"40ev_3stop_snd", "41ev_bgm", "42ev_symbol_come_snd", "43ev_shoot_snd", "44ev_boom_snd",
                         "45ev_dyna_draw_snd", "46ev_y_start_snd", "47ev_y_stop_snd", "48ev_y_miss_snd",
                         "49ev_end_snd"}) {}
