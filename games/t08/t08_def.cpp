/*
 * Gives the shared bases t08's row layout and sound slots.
 */
#include "games/t08/t08_def.h"

t08_def::t08_def() : GameDef(T08PARA::ROW) {}

t08_sound::t08_sound() : GameSound(T08SND::TABLE) {}
