#pragma once
// Game g17's outcome builder: the safe events of a paid spin (1 whole reels
// of 1-4, 2 scattered cells, 3 reels 1-3, each of the wild or the mystery
// symbol), the free-spin event on every try (every reel of 1-4 showing a
// mystery symbol becomes four; the bonus symbols first turned wild on reel
// 0 and mystery on reels 1-4), and the reveal on every try: more than three
// mystery symbols take reel 0's symbol at a random row, fewer a symbol
// drawn from 0 to 9. The door preview starts with an event and in every
// free spin, without holding the reels.
#include "games/common/module_frame.h"

class g17_cbox : public games::GameBuilder {
public:
    ENGINE_CLASS(g17_cbox);
    g17_cbox();

    enum Kind : int { SAFE_ROW = 1, BIG_SAFE = 2, MIDDLE_REELS = 3, FREE_MYSTERY = 4 };

    void NoteRecord() override;

protected:
    void Cbox_TryFilled() override;
    void Cbox_EventRewrite() override;
    void Cbox_MysteryChange() override;
    void Cbox_EventGuard() override;
    void Cbox_YegoSet() override;
};
