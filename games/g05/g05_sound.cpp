#include "games/g05/g05_sound.h"

g05_sound::g05_sound()
    : GameSound({"40yego_start_snd", "41ev_bgm", "42ev_lamp_start_snd", "43ev_symbol_come_snd",
                        "44ev_symbol_send_snd", "45ev_symbol_boom_snd"}) {}
