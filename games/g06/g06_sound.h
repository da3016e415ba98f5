#pragma once
// Game g06's sounds: the shared slots, then its own from slot 32 on.
#include "games/common/module_frame.h"

class g06_sound : public games::GameSound {
public:
    ENGINE_CLASS(g06_sound);
    g06_sound();
};
