#pragma once
// Game g05 "NIVRO TALMEK": the first-series frame with g05's values. Its
// event state starts the lamp preview once all reels stand and waits for
// it; the per-frame steps run the event show and the preview.
#include "games/common/module_frame.h"

class g05_main : public games::GameMain {
public:
    ENGINE_CLASS(g05_main);
    g05_main();

protected:
    bool WildEventStep() override;
    void ShowsFrameUpdate() override;
};
