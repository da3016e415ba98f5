/*
 * Passes t12's row layout and sound table to the shared base classes.
 */
#include "games/t12/t12_def.h"

t12_def::t12_def() : GameDef(T12PARA::ROW) {}

t12_sound::t12_sound() : GameSound(T12SND::TABLE) {}
