/*
 * Passes the row count G12PARA::ROW to the shared game definition.
 */
#include "games/g12/g12_def.h"

g12_def::g12_def() : GameDef(G12PARA::ROW) {}
