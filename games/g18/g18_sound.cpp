/*
 * Hands this game's sound table to the shared sound class.
 */
#include "games/g18/g18_sound.h"

#include "games/g18/g18_def.h"

g18_sound::g18_sound() : GameSound(G18SND::TABLE) {}
