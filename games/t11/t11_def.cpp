/*
 * Sets up t11's tables and sounds from T11PARA and T11SND.
 */
#include "games/t11/t11_def.h"

t11_def::t11_def() : GameDef(T11PARA::ROW) {}

t11_sound::t11_sound() : GameSound(T11SND::TABLE) {}
