/*
 * Passes t19's row count and sound table to the base classes.
 */
#include "games/t19/t19_def.h"

t19_def::t19_def() : GameDef(T19PARA::ROW) {}

t19_sound::t19_sound() : GameSound(T19SND::TABLE) {}
