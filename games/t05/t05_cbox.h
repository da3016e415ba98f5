#pragma once
// t05's outcome builder: the second-series search with t05's fight decision
// (base game only, by the target's band), the bull overlay (3-9 distinct
// cells turned wild in one bull colour) drawn on every try of a fight spin and
// of every free spin, and the preview with every fight and every free spin.
#include "games/t05/t05_def.h"

class t05_cbox : public games::GameBuilder {
public:
    ENGINE_CLASS(t05_cbox);
    t05_cbox();

protected:
    void Cbox_FreeSpinOverlay() override;
    void Cbox_EventRewrite() override;
    void Cbox_YegoSet() override;

private:
    // The bull overlay: a colour, a count and that many distinct wild cells.
    void BullOverlay();
};
