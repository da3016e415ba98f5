/*
 * Hands the game's sound table to the shared sound class.
 */
#include "games/g10/g10_sound.h"

#include "games/g10/g10_def.h"

g10_sound::g10_sound() : GameSound(G10SND::TABLE) {}
