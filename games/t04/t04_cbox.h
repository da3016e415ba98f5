#pragma once
// t04's outcome builder: the second-series search with t04's event bands (in
// free spins by the larger of the bank and the target, without the lowest
// band), its rewrite with one symbol drawn anew on every try (covered cells
// in cell order, two to four whole reels, or every reel but the middle one)
// and its preview choice. t04 has no free-spin overlay.
#include "games/t04/t04_def.h"

class t04_cbox : public games::GameBuilder {
public:
    ENGINE_CLASS(t04_cbox);
    t04_cbox();

    // The event's chance by its band: ten entries, k of them true, one drawn
    // by a random index from 0 to 9.
    // Nine, eight, seven and six in ten.
    static constexpr games::EventBands kBands = {
        {true, true, true, true, false, true, true, true, true, true},
        {true, true, false, true, true, true, true, false, true, true},
        {true, false, true, true, true, false, true, true, false, true},
        {true, false, true, true, false, false, true, true, false, true},
    };

protected:
    void Cbox_EventRewrite() override;
    void Cbox_YegoSet() override;
};
