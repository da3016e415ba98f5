#pragma once
// Game g08's sounds: the shared slots, then its own from slot 32 on.
#include "games/common/module_frame.h"

class g08_sound : public games::GameSound {
public:
    ENGINE_CLASS(g08_sound);
    g08_sound();
};
