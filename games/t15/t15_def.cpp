/*
 * Hands t15's row count and sound table to the base constructors.
 */
#include "games/t15/t15_def.h"

t15_def::t15_def() : GameDef(T15PARA::ROW) {}

t15_sound::t15_sound() : GameSound(T15SND::TABLE) {}
