#pragma once
// Game g02 has no preview: its builder never asks for one, so this class
// does nothing and nothing waits for it.
#include "games/common/module_frame.h"

class g02_yego : public games::GamePreview {
public:
    ENGINE_CLASS(g02_yego);
    void BeginScript() override {}
    void StartSet() override {}
    void FrameUpdate() override {}
    void Action() {}
    void Reset() {}
    bool YegoMiss() const { return false; }
    bool YegoSuccess() const { return false; }
};
