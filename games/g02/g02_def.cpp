/*
 * Points the base class's reel table at the wild-numbered strips.
 */
#include "games/g02/g02_def.h"

g02_def::g02_def() : GameDef(G02PARA::ROW) { tables.D_REEL_ANI = &G02_REEL_ANI; }
