#pragma once
// t03's outcome builder: the second-series search with t03's event bands, its
// rewrites (wild cells: 3-15 cells plus every drawn wild; wild reels: 1-5
// reels plus every reel drawn all wild), the free-spin overlay redrawn on
// every try (one wild reel, or three wild cells on reels 0-3) and its preview
// choice.
#include "games/t03/t03_def.h"

class t03_cbox : public games::GameBuilder {
public:
    ENGINE_CLASS(t03_cbox);
    t03_cbox();

protected:
    void Cbox_FreeSpinOverlay() override;
    void Cbox_EventRewrite() override;
    void Cbox_YegoSet() override;
};
