/*
 * Passes t21's row setting and sound table to the shared base classes.
 */
#include "games/t21/t21_def.h"

t21_def::t21_def() : GameDef(T21PARA::ROW) {}

t21_sound::t21_sound() : GameSound(T21SND::TABLE) {}
