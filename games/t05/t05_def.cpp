#include "games/t05/t05_def.h"

t05_def::t05_def() : GameDef(*games::module_tables("t05")) {}

t05_sound::t05_sound()
    : GameSound({"40ev_start_snd", "41ev_start2_snd", "42ev_start_bgm", "43ev_hit_snd", "44ev_mark_win_snd",
                         "45ev_mark_smog_snd", "46ev_last_hit_snd"}) {}
