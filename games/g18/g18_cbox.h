#pragma once
// Game g18's outcome builder: the base game's two events drawn by band (1:
// one to four whole reels turn wild; 2, from a raw 500: three cylinders
// choose a symbol each from 0-3, 4-6 and 7-9, and every cell showing one
// turns wild), and in free spins every bonus symbol scored as a wild and
// the bakers' items on every try (each cell holds one of three items, and
// the cells holding the chosen one turn wild). The preview: the event's
// own, or a teaser in 1 of 11 base-game spins without one.
#include "games/common/module_frame.h"

class g18_cbox : public games::GameBuilder {
public:
    ENGINE_CLASS(g18_cbox);
    g18_cbox();

    struct EVENT_KIND {
        enum Value : int { NONE = 0, WILD_REELS = 1, CYLINDERS = 2, FREE_ITEMS = 3 };
    };
    // The preview: none, the teaser, the event's opening.
    struct YEGO_KIND {
        enum Value : int { NONE = 0, TEASER = 1, EVENT = 2 };
    };
    // The items a free-spin cell may hold, and the cylinders' symbol ranges.
    static constexpr int kItems = 3;
    static constexpr std::array<std::array<int, 2>, 3> kCylinderRanges{{{0, 3}, {4, 6}, {7, 9}}};

    void NoteRecord() override;

protected:
    void Cbox_TryFilled() override;
    void Cbox_EventRewrite() override;
    void Cbox_YegoSet() override;

private:
    void hand_out_items();
    void turn_cylinder_symbols();
};
