/*
 * Hands the game's sound table to the shared GameSound base.
 */
#include "games/g17/g17_sound.h"

#include "games/g17/g17_def.h"

g17_sound::g17_sound() : GameSound(G17SND::TABLE) {}
