/*
 * Hands t07's parameter row and sound table to the shared bases.
 */
#include "games/t07/t07_def.h"

t07_def::t07_def() : GameDef(T07PARA::ROW) {}

t07_sound::t07_sound() : GameSound(T07SND::TABLE) {}
