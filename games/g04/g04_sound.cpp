#include "games/g04/g04_sound.h"

g04_sound::g04_sound()
    : GameSound({"40ev_start_snd", "41ev_train_move_snd", "42ev_draw_miss_snd", "43ev_draw_start_snd",
                        "44ev_small_wild_snd", "45ev_big_wild_snd", "46ev_side_train_come_snd", "47ev_hit_snd",
                        "48ev_small_up_snd", "49yego_start_snd"}) {}
