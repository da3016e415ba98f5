/*
 * Sizes the shared definition with the game's row count.
 */
#include "games/g17/g17_def.h"

g17_def::g17_def() : GameDef(G17PARA::ROW) {}
