/*
 * Hands the game's slot table to the common sound base.
 */
#include "games/g13/g13_sound.h"

#include "games/g13/g13_def.h"

g13_sound::g13_sound() : GameSound(G13SND::TABLE) {}
