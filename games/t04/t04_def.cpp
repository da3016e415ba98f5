#include "games/t04/t04_def.h"

t04_def::t04_def() : GameDef(*games::module_tables("t04")) {}

t04_sound::t04_sound()
    : GameSound({"40ev_bgm", "41ev_train_snd", "42ev_symbol_come_snd", "43ev_boom_snd", "44ev_y_start_snd",
                         "45ev_y_stop_snd", "46ev_y_miss_snd", "47ev_cover_come_snd"}) {}
