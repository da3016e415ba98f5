#include "games/g02/g02_sound.h"

g02_sound::g02_sound()
    : GameSound({"40ev_bgm", "41ev_lion_cry_snd", "42ev_zebra_snd", "43ev_crocodile_snd", "44ev_elephant_snd",
                        "45ev_symbol_rot_snd", "46ev_symbol_come_snd", "47ev_hit_snd", "48ev_hit2_snd",
                        "49ev_wild_stop_snd", "50ev_symbol_gone_snd", "51ev_rion_land_snd"}) {}
