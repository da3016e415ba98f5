/*
 * Builds the game definition from the module's own parameter row.
 */
#include "games/g04/g04_def.h"

g04_def::g04_def() : GameDef(G04PARA::ROW) {}
