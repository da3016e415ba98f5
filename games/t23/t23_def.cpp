/*
 * Passes t23's row count and sound table to the shared base constructors.
 */
#include "games/t23/t23_def.h"

t23_def::t23_def() : GameDef(T23PARA::ROW) {}

t23_sound::t23_sound() : GameSound(T23SND::TABLE) {}
