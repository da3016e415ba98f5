/*
 * Hands g03's sound table to the shared sound class.
 */
#include "games/g03/g03_sound.h"

#include "games/g03/g03_def.h"

g03_sound::g03_sound() : GameSound(G03SND::TABLE) {}
