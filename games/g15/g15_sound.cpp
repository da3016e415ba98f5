/*
 * Hands the game's sound table to the shared sound base class.
 */
#include "games/g15/g15_sound.h"

#include "games/g15/g15_def.h"

g15_sound::g15_sound() : GameSound(G15SND::TABLE) {}
