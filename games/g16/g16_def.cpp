/*
 * Passes the g16 parameter row to the shared definition base class.
 */
#include "games/g16/g16_def.h"

g16_def::g16_def() : GameDef(G16PARA::ROW) {}
