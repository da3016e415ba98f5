#include "games/g12/g12_sound.h"

g12_sound::g12_sound()
    : GameSound({"40ev_start_snd", "41ev_hole_come_snd", "42ev_draw_snd", "43ev_hit_miss_snd",
                        "44ev_hit_success_snd", "45ev_boom_snd", "46ev_miss_snd", "47ev_hit_hold_snd",
                        "48ev_end_snd", "49ev_spear_big_come_snd"}) {}
