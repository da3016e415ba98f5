/*
 * Passes t20's row count and sound table to the base classes.
 */
#include "games/t20/t20_def.h"

t20_def::t20_def() : GameDef(T20PARA::ROW) {}

t20_sound::t20_sound() : GameSound(T20SND::TABLE) {}
