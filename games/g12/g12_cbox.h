#pragma once
// Game g12's outcome builder: the event choice by band with the kind drawn
// from 1 to 4, the four spear rewrites that turn whole reels into one symbol
// (1 random reels, 2 a centre reel and its neighbours, 3 the rightmost
// reels, 4 random wild reels, which every free spin plays), the bonus guard
// of kinds 1 to 3, and the preview graded by the spin's win.
#include "games/common/module_frame.h"

class g12_cbox : public games::GameBuilder {
public:
    ENGINE_CLASS(g12_cbox);
    g12_cbox();

    // The preview grade of an event spin by its per-level win (raw points):
    // 2 below 300, 3 from 300, 4 from 1000, 5 from 3000, 6 from 5000.
    static int PreviewGrade(int win);

protected:
    void Cbox_EventRewrite() override;
    void Cbox_EventGuard() override;
    void Cbox_YegoSet() override;
};
