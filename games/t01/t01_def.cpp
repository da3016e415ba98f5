/*
 * Passes the row count and the sound table to the shared bases.
 */
#include "games/t01/t01_def.h"

t01_def::t01_def() : GameDef(T01PARA::ROW) {}

t01_sound::t01_sound() : GameSound(T01SND::TABLE) {}
