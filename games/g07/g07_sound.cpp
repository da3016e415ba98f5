#include "games/g07/g07_sound.h"

g07_sound::g07_sound()
    : GameSound({"40ev_box_stop_snd", "41ev_bgm", "42ev_symbol_change_snd", "43ev_balloon_move_snd",
                        "44ev_car_move_snd", "45ev_box_drop_snd", "46ev_box_down_snd", "47ev_box_smog_snd",
                        "48ev_object_up_snd"}) {}
