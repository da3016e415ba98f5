/*
 * Passes G08SND's sound table to the shared GameSound base class.
 */
#include "games/g08/g08_sound.h"

#include "games/g08/g08_def.h"

g08_sound::g08_sound() : GameSound(G08SND::TABLE) {}
