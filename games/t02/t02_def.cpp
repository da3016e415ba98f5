/*
 * Passes t02's row count and sound table to the shared base classes.
 */
#include "games/t02/t02_def.h"

t02_def::t02_def() : GameDef(T02PARA::ROW) {}

t02_sound::t02_sound() : GameSound(T02SND::TABLE) {}
