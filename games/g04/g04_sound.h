#pragma once
// Game g04's sounds: the shared slots, then its own from slot 32 on.
#include "games/common/first_series_frame.h"

class g04_sound : public games::FirstSeriesSound {
public:
    ENGINE_CLASS(g04_sound);
    g04_sound();
};
