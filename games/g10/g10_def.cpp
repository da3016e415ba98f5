/*
 * Hands the module's row count to the shared tables class.
 */
#include "games/g10/g10_def.h"

g10_def::g10_def() : GameDef(G10PARA::ROW) {}
