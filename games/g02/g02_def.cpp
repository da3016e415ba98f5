#include "games/g02/g02_def.h"

g02_def::g02_def() : GameDef(games::tables_5x3(games::STRIP_SET_B)) { tables.D_REEL_ANI = &G02_REEL_ANI; }
