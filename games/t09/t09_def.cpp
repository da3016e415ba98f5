/*
 * Hands t09's row layout and sound table to the base constructors.
 */
#include "games/t09/t09_def.h"

t09_def::t09_def() : GameDef(T09PARA::ROW) {}

t09_sound::t09_sound() : GameSound(T09SND::TABLE) {}
