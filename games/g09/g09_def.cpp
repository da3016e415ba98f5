/*
 * Passes G09PARA::ROW to the shared GameDef and adds nothing more.
 */
#include "games/g09/g09_def.h"

g09_def::g09_def() : GameDef(G09PARA::ROW) {}
