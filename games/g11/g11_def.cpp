/*
 * Sets the strip-frame table that numbers each wild run.
 */
#include "games/g11/g11_def.h"

g11_def::g11_def() : GameDef(G11PARA::ROW) { tables.D_REEL_ANI = &G11_REEL_ANI; }
