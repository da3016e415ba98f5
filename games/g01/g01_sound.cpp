/*
 * Hands G01SND's table of sound slots to the shared sound base.
 */
#include "games/g01/g01_sound.h"

#include "games/g01/g01_def.h"

g01_sound::g01_sound() : GameSound(G01SND::TABLE) {}
