#include "games/g03/g03_def.h"

g03_def::g03_def() : GameDef(games::tables_5x3(games::STRIP_SET_C)) {}
