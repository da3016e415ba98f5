#pragma once
// Game g04's sounds: the shared slots, then its own from slot 32 on.
#include "games/common/module_frame.h"

class g04_sound : public games::GameSound {
public:
    ENGINE_CLASS(g04_sound);
    g04_sound();
};
