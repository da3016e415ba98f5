#include "games/g01/g01_sound.h"

g01_sound::g01_sound()
    : GameSound({"40ev_3stop_snd", "41ev_bgm", "42ev_dragon_roar_snd", "43ev_symbol_come_snd",
                        "44ev_ball_come_snd", "45ev_flame_sprey_snd", "46ev_symbol_boom_snd", "47ev_fire_burn_snd",
                        "48ev_dragon_fly_snd"}) {}
