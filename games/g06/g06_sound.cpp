/*
 * Passes game g06's slot table, G06SND::TABLE, to the shared sound class.
 */
#include "games/g06/g06_sound.h"

#include "games/g06/g06_def.h"

g06_sound::g06_sound() : GameSound(G06SND::TABLE) {}
