#pragma once
// Game g13's outcome builder: the base game's two butterfly events drawn by
// band (1: 3 to 20 cells turn wild; 2: a reel is copied onto its
// neighbours), the free spins' bonus reels turned wild on every try (event
// 3), and the preview: the event's own, or a teaser in 1 of 4 base-game
// spins without one.
#include "games/common/module_frame.h"

class g13_cbox : public games::GameBuilder {
public:
    ENGINE_CLASS(g13_cbox);
    g13_cbox();

    struct EVENT_KIND {
        enum Value : int { NONE = 0, WILD_CELLS = 1, REEL_COPY = 2, BONUS_REELS = 3 };
    };

    void NoteRecord() override;

protected:
    void Cbox_EventRewrite() override;
    void Cbox_YegoSet() override;
    // Event 2 on reel r: its faces onto reel r - 1 and r + 1.
    void copy_reel(int r);
    // Event 3: every reel with a bonus symbol wild, in both grids.
    void wild_bonus_reels();
};
