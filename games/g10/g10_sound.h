#pragma once
// Game g10's sounds: the shared slots, then its own from slot 32 on.
#include "games/common/module_frame.h"

class g10_sound : public games::GameSound {
public:
    ENGINE_CLASS(g10_sound);
    g10_sound();
};
