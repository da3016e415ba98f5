/*
 * Builds the game's definition from the parameter row of G01PARA.
 */
#include "games/g01/g01_def.h"

g01_def::g01_def() : GameDef(G01PARA::ROW) {}
