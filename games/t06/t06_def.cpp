/*
 * Hands t06's parameter row and sound table to the shared bases.
 */
#include "games/t06/t06_def.h"

t06_def::t06_def() : GameDef(T06PARA::ROW) {}

t06_sound::t06_sound() : GameSound(T06SND::TABLE) {}
