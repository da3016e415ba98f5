/*
 * Hands t10's rows and sound table to the shared base classes.
 */
#include "games/t10/t10_def.h"

t10_def::t10_def() : GameDef(T10PARA::ROW) {}

t10_sound::t10_sound() : GameSound(T10SND::TABLE) {}
