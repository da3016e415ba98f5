/*
 * Builds the game's tables object on the base's G18PARA::ROW definition.
 */
#include "games/g18/g18_def.h"

g18_def::g18_def() : GameDef(G18PARA::ROW) {}
