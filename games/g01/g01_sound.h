#pragma once
// Game g01's sounds: the shared slots, then its own from slot 32 on.
#include "games/common/module_frame.h"

class g01_sound : public games::GameSound {
public:
    ENGINE_CLASS(g01_sound);
    g01_sound();
};
