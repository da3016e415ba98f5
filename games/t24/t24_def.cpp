/*
 * Passes t24's row count and sound table to the shared bases.
 */
#include "games/t24/t24_def.h"

t24_def::t24_def() : GameDef(T24PARA::ROW) {}

t24_sound::t24_sound() : GameSound(T24SND::TABLE) {}
