/*
 * Ties the shared definition and sound bases to this game's tables.
 */
#include "games/t16/t16_def.h"

t16_def::t16_def() : GameDef(T16PARA::ROW) {}

t16_sound::t16_sound() : GameSound(T16SND::TABLE) {}
