#include "games/g06/g06_sound.h"

g06_sound::g06_sound()
    : GameSound({"40ev_start_snd", "41ev_bgm", "42ev_hammer_up_snd", "43ev_reel_ready_snd",
                        "44ev_hammer_hit_snd", "45ev_symbol_get_snd", "46ev_symbol_gone_snd",
                        "47ev_hammer_stop_snd"}) {}
