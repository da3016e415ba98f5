#pragma once
// Game g15's sounds: the shared slots, then its own from slot 32 on.
#include "games/common/module_frame.h"

class g15_sound : public games::GameSound {
public:
    ENGINE_CLASS(g15_sound);
    g15_sound();
};
