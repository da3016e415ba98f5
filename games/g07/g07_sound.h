#pragma once
// Game g07's sounds: the shared slots, then its own from slot 32 on.
#include "games/common/module_frame.h"

class g07_sound : public games::GameSound {
public:
    ENGINE_CLASS(g07_sound);
    g07_sound();
};
