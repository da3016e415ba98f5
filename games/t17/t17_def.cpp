/*
 * Passes t17's row parameter and sound table to the base constructors.
 */
#include "games/t17/t17_def.h"

t17_def::t17_def() : GameDef(T17PARA::ROW) {}

t17_sound::t17_sound() : GameSound(T17SND::TABLE) {}
