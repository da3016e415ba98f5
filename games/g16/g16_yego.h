#pragma once
// Game g16 has no preview: the builder never chooses one.
#include "games/common/module_frame.h"

class g16_yego : public games::GamePreview {
public:
    ENGINE_CLASS(g16_yego);
};
