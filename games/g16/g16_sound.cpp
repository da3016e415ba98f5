/*
 * Hands the game's sound table to the shared sound class.
 */
#include "games/g16/g16_sound.h"

#include "games/g16/g16_def.h"

g16_sound::g16_sound() : GameSound(G16SND::TABLE) {}
