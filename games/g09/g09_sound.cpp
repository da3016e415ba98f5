/*
 * Gives the shared sound class this game's own slot table.
 */
#include "games/g09/g09_sound.h"

#include "games/g09/g09_def.h"

g09_sound::g09_sound() : GameSound(G09SND::TABLE) {}
