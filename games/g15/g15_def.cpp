/*
 * Passes the game's row count to the shared tables class.
 */
#include "games/g15/g15_def.h"

g15_def::g15_def() : GameDef(G15PARA::ROW) {}
