#pragma once
// Game g03's sounds: the shared slots, then its own from slot 32 on.
#include "games/common/module_frame.h"

class g03_sound : public games::GameSound {
public:
    ENGINE_CLASS(g03_sound);
    g03_sound();
};
