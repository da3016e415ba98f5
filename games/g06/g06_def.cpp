/*
 * Builds game g06's definition from the parameter row G06PARA::ROW.
 */
#include "games/g06/g06_def.h"

g06_def::g06_def() : GameDef(G06PARA::ROW) {}
