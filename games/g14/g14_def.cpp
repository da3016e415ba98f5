/*
 * Passes game g14's row count to the common definition base.
 */
#include "games/g14/g14_def.h"

g14_def::g14_def() : GameDef(G14PARA::ROW) {}
