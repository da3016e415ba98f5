#include "games/t06/t06_def.h"

t06_def::t06_def() : GameDef(*games::module_tables("t06")) {}

t06_sound::t06_sound() : GameSound({"40ev_bigwild_snd", "41ev_freeset_snd"}) {}
