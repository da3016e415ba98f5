/*
 * Hands the window's ROW and the sound table to base classes.
 */
#include "games/t22/t22_def.h"

t22_def::t22_def() : GameDef(T22PARA::ROW) {}

t22_sound::t22_sound() : GameSound(T22SND::TABLE) {}
