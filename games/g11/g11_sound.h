#pragma once
// Game g11's sounds: the shared slots, then its own from slot 35 on.
#include "games/common/module_frame.h"

class g11_sound : public games::GameSound {
public:
    ENGINE_CLASS(g11_sound);
    g11_sound();
};
