#pragma once
// Game g17's sounds: the shared slots, then its own from slot 32 on.
#include "games/common/module_frame.h"

class g17_sound : public games::GameSound {
public:
    ENGINE_CLASS(g17_sound);
    g17_sound();
};
