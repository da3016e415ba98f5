#pragma once
// t11's outcome builder: the second-series search with t11's base-game
// events (the reel fill: 2-5 distinct whole reels of one symbol; the wild
// block: a 3 x 3 block of wilds clipped to the window) and its free-spin
// rule: on every try the topmost wild of each reel grows to the cells above
// and below it, and a try whose drawn window shows three bonus symbols or
// more is refused unless it awards free spins. The reel fill runs its show
// as the preview.
#include "games/t11/t11_def.h"

class t11_cbox : public games::GameBuilder {
public:
    ENGINE_CLASS(t11_cbox);
    t11_cbox();

    static constexpr int kRows = 4;

    // The block around (a, b): every cell of the window within one reel and
    // one row of it, the centre marked as the one the show aims at.
    void MarkWildBlock(int a, int b);
    // The growth of each reel's topmost wild, on the window in reeldim.
    void GrowWilds();
    // A free spin whose wilds grew carries the wild growth (WILD_GROWTH).
    void NoteRecord() override;

protected:
    void Cbox_FreeSpinOverlay() override;
    void Cbox_EventRewrite() override;
    void Cbox_YegoSet() override;
};
