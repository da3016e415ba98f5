/*
 * Hands the game's own sound table to the shared base.
 */
#include "games/g04/g04_sound.h"

#include "games/g04/g04_def.h"

g04_sound::g04_sound() : GameSound(G04SND::TABLE) {}
