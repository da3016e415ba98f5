/*
 * Passes t14's row parameter and sound table to the shared bases.
 */
#include "games/t14/t14_def.h"

t14_def::t14_def() : GameDef(T14PARA::ROW) {}

t14_sound::t14_sound() : GameSound(T14SND::TABLE) {}
