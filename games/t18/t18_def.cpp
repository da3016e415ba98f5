/*
 * Hands t18's parameter row and sound table to the shared bases.
 */
#include "games/t18/t18_def.h"

t18_def::t18_def() : GameDef(T18PARA::ROW) {}

t18_sound::t18_sound() : GameSound(T18SND::TABLE) {}
