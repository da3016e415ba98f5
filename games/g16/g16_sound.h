#pragma once
// Game g16's sounds: the shared slots, then its own from slot 32 on.
#include "games/common/module_frame.h"

class g16_sound : public games::GameSound {
public:
    ENGINE_CLASS(g16_sound);
    g16_sound();
};
