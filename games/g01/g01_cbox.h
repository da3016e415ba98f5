#pragma once
// Game g01's outcome builder: its feature events (the event choice by band,
// the three rewrites of the window) and its preview choice.
#include "games/common/module_frame.h"

class g01_cbox : public games::GameBuilder {
public:
    ENGINE_CLASS(g01_cbox);
    g01_cbox();

protected:
    void Cbox_EventRewrite() override;
    void Cbox_YegoSet() override;
    games::TryReach try_reach() const override;
};
