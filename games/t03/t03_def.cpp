#include "games/t03/t03_def.h"

t03_def::t03_def() : GameDef(*games::module_tables("t03")) {}

t03_sound::t03_sound()
    : GameSound({"40ev_ballcannon_snd", "41ev_bgm", "42ev_magma_snd", "43ev_hit_snd", "44ev_boom_snd",
                         "45ev_end_snd", "46ev_gone_snd", "47ev_jump_snd", "48ev_bigwild_miss_snd",
                         "49ev_jump_down_snd", "50ev_fire_wild_snd"}) {}
