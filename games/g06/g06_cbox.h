#pragma once
// Game g06's outcome builder: the event choice by band and kind by raw
// amount, the four rewrites of the window to one drawn symbol (scattered
// cells or whole reels), and the preview, which runs exactly when an event
// stands.
#include "games/common/module_frame.h"

class g06_cbox : public games::GameBuilder {
public:
    ENGINE_CLASS(g06_cbox);
    g06_cbox();

    // The event choice: in both situations the kind by the raw amounts 3000
    // and 10000 (1-2, 1-3 or 3-4, drawn evenly).
    static const games::EventChoice kEvents;

protected:
    void Cbox_EventRewrite() override;
    void Cbox_YegoSet() override;

};
