/*
 * Passes the slot table in G05SND to the shared sound class.
 */
#include "games/g05/g05_sound.h"

#include "games/g05/g05_def.h"

g05_sound::g05_sound() : GameSound(G05SND::TABLE) {}
