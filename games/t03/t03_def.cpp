/*
 * Constructors that pass t03's row count and sound table on.
 */
#include "games/t03/t03_def.h"

t03_def::t03_def() : GameDef(T03PARA::ROW) {}

t03_sound::t03_sound() : GameSound(T03SND::TABLE) {}
