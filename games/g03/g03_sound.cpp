#include "games/g03/g03_sound.h"

g03_sound::g03_sound()
    : GameSound({"40ev_bgm", "41ev_tyranno_snd", "42ev_triceraptor_snd", "43ev_stago_snd",
                        "44ev_mini_dino_move_snd", "45ev_dino_step_snd", "46ev_mini_hit_snd", "47ev_big_hit_snd",
                        "48ev_first_reel_stop_snd", "49ev_symbol_up_snd", "50yego_start_snd"}) {}
