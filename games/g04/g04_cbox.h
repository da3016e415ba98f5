#pragma once
// Game g04's outcome builder: the event choice by amount, the rewrites of
// its three events (random wild cells, whole wild reels, and the First3
// event: reel 0 lands one symbol in all three rows and cells of reels 1-4
// turn into it), the rule that a spin without an event never lands such a
// reel 0, the preview choice, and in play mode 4 the part of the target no
// line can pay settled as extra win.
#include "games/common/module_frame.h"

class g04_cbox : public games::GameBuilder {
public:
    ENGINE_CLASS(g04_cbox);
    g04_cbox();

    // The First3 event: reel 0 must land one symbol in all rows.
    bool first3() const { return cbox.event1sw && cbox.event1kind == 3; }

protected:
    int spin_target() override;
    void Cbox_EventRewrite() override;
    void Cbox_TryPlain() override;
    bool Cbox_Accept(int target, int linewin) override;
    void Cbox_YegoSet() override;

private:
    // Play mode 4: what of the target is below the line-pay unit.
    int line_rest_ = 0;
};
