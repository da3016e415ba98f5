/*
 * Builds the game's sound object from the slots in G11SND::TABLE.
 */
#include "games/g11/g11_sound.h"

#include "games/g11/g11_def.h"

g11_sound::g11_sound() : GameSound(G11SND::TABLE) {}
