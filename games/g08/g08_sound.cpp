#include "games/g08/g08_sound.h"

g08_sound::g08_sound()
    : GameSound({"40ev_start_snd", "41ev_bgm", "42ev_wheel_stop_snd", "43ev_wheel_select_snd",
                        "44ev_wheel_spin_snd", "45ev_white_snd", "46ev_small_boom_snd", "47ev_jum_board_come_snd",
                        "48ev_beam_snd", "49ev_big_boom_snd", "50ev_wheel_bgm"}) {}
