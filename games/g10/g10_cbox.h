#pragma once
// Game g10's outcome builder. A spin's event (by the band of its amount, in
// free spins of the amount or the bank) covers, on every try anew, either 3
// to 18 single cells or 1 to 5 whole reels, all revealing one symbol from 0
// to 10 (never the bonus symbol); a try whose window shows three bonus
// symbols before the covers is refused. In free spins an event spin follows
// the event rows of the acceptance rule. The preview: the chest with an
// event, else the key teaser one spin in five.
#include "games/common/module_frame.h"

class g10_cbox : public games::GameBuilder {
public:
    ENGINE_CLASS(g10_cbox);
    g10_cbox();

    // Event kinds (cbox.event1kind while cbox.event1sw) and previews.
    enum Kind : int { CELLS = 1, REELS = 2 };
    enum Preview : int { TEASER = 1, CHEST = 2 };

    void NoteRecord() override;

protected:
    void Cbox_EventRewrite() override;
    void Cbox_YegoSet() override;
};
