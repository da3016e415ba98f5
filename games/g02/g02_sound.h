#pragma once
// Game g02's sounds: the shared slots, then its own from slot 32 on.
#include "games/common/first_series_frame.h"

class g02_sound : public games::FirstSeriesSound {
public:
    ENGINE_CLASS(g02_sound);
    g02_sound();
};
