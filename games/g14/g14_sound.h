#pragma once
// Game g14's sounds: the shared slots, then its own from slot 32 on.
#include "games/common/module_frame.h"

class g14_sound : public games::GameSound {
public:
    ENGINE_CLASS(g14_sound);
    g14_sound();
};
