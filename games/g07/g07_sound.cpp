/*
 * Builds the game's sound object from the table G07SND::TABLE.
 */
#include "games/g07/g07_sound.h"

#include "games/g07/g07_def.h"

g07_sound::g07_sound() : GameSound(G07SND::TABLE) {}
