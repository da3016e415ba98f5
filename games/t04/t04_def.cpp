/*
 * Hands t04's row count and sound table to the base classes.
 */
#include "games/t04/t04_def.h"

t04_def::t04_def() : GameDef(T04PARA::ROW) {}

t04_sound::t04_sound() : GameSound(T04SND::TABLE) {}
