/*
 * Hands the game's slot table to the shared sound base.
 */
#include "games/g14/g14_sound.h"

#include "games/g14/g14_def.h"

g14_sound::g14_sound() : GameSound(G14SND::TABLE) {}
