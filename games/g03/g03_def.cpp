/*
 * Constructs the shared definition base with g03's own parameter row.
 */
#include "games/g03/g03_def.h"

g03_def::g03_def() : GameDef(G03PARA::ROW) {}
