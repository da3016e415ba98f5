/*
 * Constructs the shared sound base with g02's own slot table.
 */
#include "games/g02/g02_sound.h"

#include "games/g02/g02_def.h"

g02_sound::g02_sound() : GameSound(G02SND::TABLE) {}
