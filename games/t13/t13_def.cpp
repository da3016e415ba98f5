/*
 * Hands the base classes t13's row count and sound table.
 */
#include "games/t13/t13_def.h"

t13_def::t13_def() : GameDef(T13PARA::ROW) {}

t13_sound::t13_sound() : GameSound(T13SND::TABLE) {}
