#pragma once
// Game g18's sounds: the shared slots, then its own from slot 32 on.
#include "games/common/module_frame.h"

class g18_sound : public games::GameSound {
public:
    ENGINE_CLASS(g18_sound);
    g18_sound();
};
