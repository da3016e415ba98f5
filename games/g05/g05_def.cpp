/*
 * Builds the game's tables from the row in G05PARA.
 */
#include "games/g05/g05_def.h"

g05_def::g05_def() : GameDef(G05PARA::ROW) {}
