#pragma once
// Game g09's sounds: the shared slots, then its own from slot 32 on.
#include "games/common/module_frame.h"

class g09_sound : public games::GameSound {
public:
    ENGINE_CLASS(g09_sound);
    g09_sound();
};
