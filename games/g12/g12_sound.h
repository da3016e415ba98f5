#pragma once
// Game g12's sounds: the shared slots, then its own from slot 32 on.
#include "games/common/module_frame.h"

class g12_sound : public games::GameSound {
public:
    ENGINE_CLASS(g12_sound);
    g12_sound();
};
