#pragma once
// Game g13's sounds: the shared slots, then its own from slot 32 on.
#include "games/common/module_frame.h"

class g13_sound : public games::GameSound {
public:
    ENGINE_CLASS(g13_sound);
    g13_sound();
};
