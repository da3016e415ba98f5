#pragma once
// Game g09 has no preview: its preview class does nothing and the builder
// never asks for one.
#include "games/common/module_frame.h"

class g09_yego : public games::GamePreview {
public:
    ENGINE_CLASS(g09_yego);
};
