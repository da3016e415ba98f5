#include "games/g01/g01_def.h"

g01_def::g01_def() : GameDef(games::tables_5x3(games::STRIP_SET_A)) {}
