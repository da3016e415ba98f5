/*
 * Hands game g12's sound table to the shared sound class.
 */
#include "games/g12/g12_sound.h"

#include "games/g12/g12_def.h"

g12_sound::g12_sound() : GameSound(G12SND::TABLE) {}
