/*
 * Gives the shared tables class game g13's parameter row.
 */
#include "games/g13/g13_def.h"

g13_def::g13_def() : GameDef(G13PARA::ROW) {}
