#include "games/t02/t02_def.h"

t02_def::t02_def() : GameDef(*games::module_tables("t02")) {}

t02_sound::t02_sound()
    : GameSound({"40ev_howling_snd", "41ev_wild_stop_snd", "42ev_rat_wild_snd", "43ev_bigwild_down_snd",
                         "44ev_bigwild_stop_snd", "45ev_bigwild_stop2_snd", "46ev_come_snd", "47ev_jump_snd",
                         "48ev_y_start_snd", "49ev_end_snd", "50ev_y_miss_snd", "51ev_y_sheep_snd",
                         "52ev_y_cow_snd"}) {}
