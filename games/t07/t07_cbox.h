#pragma once
// t07's outcome builder: the later group's second-series search with t07's
// event bands (in free spins the bank counts too) and its rewrite, whose
// kind is drawn anew on every try: 4-16 random cells turned wild (a try
// drawing a cell that already shows a wild is refused), every cell of one
// ordinary symbol (refused when the window lacks it), or 1-5 whole reels.
// t07 holds no reel stop for a preview.
#include "games/t07/t07_def.h"

class t07_cbox : public games::GameBuilder {
public:
    ENGINE_CLASS(t07_cbox);
    t07_cbox();

protected:
    void Cbox_EventRewrite() override;

private:
    void random_wild();
    void symbol_wild();
};
