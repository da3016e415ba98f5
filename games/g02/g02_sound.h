#pragma once
// Game g02's sounds: the shared slots, then its own from slot 32 on.
#include "games/common/module_frame.h"

class g02_sound : public games::GameSound {
public:
    ENGINE_CLASS(g02_sound);
    g02_sound();
};
