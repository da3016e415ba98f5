/*
 * Passes the game's parameter row to the base class, nothing more.
 */
#include "games/g07/g07_def.h"

g07_def::g07_def() : GameDef(G07PARA::ROW) {}
