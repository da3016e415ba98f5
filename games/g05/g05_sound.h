#pragma once
// Game g05's sounds: the shared slots, then its own from slot 35 on.
#include "games/common/module_frame.h"

class g05_sound : public games::GameSound {
public:
    ENGINE_CLASS(g05_sound);
    g05_sound();
};
