/*
 * Passes t05's row count and sound table to the shared bases.
 */
#include "games/t05/t05_def.h"

t05_def::t05_def() : GameDef(T05PARA::ROW) {}

t05_sound::t05_sound() : GameSound(T05SND::TABLE) {}
