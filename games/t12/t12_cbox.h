#pragma once
// t12's outcome builder: the second-series search with t12's events, the
// kind fixed per spin in the base game and drawn anew on every try of a free
// spin (1 or 2): random wilds on reels 2-4, a multiplier of every line win
// (the acceptance compares the multiplied win), or whole wild reels of 2-4.
// A spin with an event runs its show as the preview while the reels spin; a
// free spin without win shows a multiplier of 2-4.
#include "games/t12/t12_def.h"

class t12_cbox : public games::GameBuilder {
public:
    ENGINE_CLASS(t12_cbox);
    t12_cbox();

protected:
    void CboxEventSet() override;
    void Cbox_EventRewrite() override;
    void Cbox_EventGuard() override;
    int line_win_multiplier() const override;
    int most_line_win_multiplier() const override;
    games::TryReach try_reach() const override;
    void Cbox_TryFilled() override;
    void Cbox_YegoSet() override;
};
