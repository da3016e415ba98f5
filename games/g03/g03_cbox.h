#pragma once
// Game g03's outcome builder: the event choice by band, its two rewrites of
// the window (kind 1 a run of one symbol over reel 0 and random cells, kind 2
// wild reels 4 and maybe 0) and its preview choice.
#include "games/common/module_frame.h"

class g03_cbox : public games::GameBuilder {
public:
    ENGINE_CLASS(g03_cbox);
    g03_cbox();

protected:
    void Cbox_TryFilled() override;
    void Cbox_EventRewrite() override;
    void Cbox_YegoSet() override;
};
