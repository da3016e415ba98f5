#include "games/g11/g11_sound.h"

g11_sound::g11_sound()
    : GameSound({"40ev_al_fail_snd", "41ev_al_success_snd", "42ev_commet_come_snd", "43ev_commet_shake_snd",
                        "44ev_commet_boom_snd", "45ev_commet_big_boom_snd", "46ev_big_result_snd",
                        "47ev_commet_big_come_snd"}) {}
