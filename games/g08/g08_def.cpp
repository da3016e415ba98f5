/*
 * Hands the module's ROW parameter to the shared GameDef constructor.
 */
#include "games/g08/g08_def.h"

g08_def::g08_def() : GameDef(G08PARA::ROW) {}
