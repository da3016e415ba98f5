#pragma once
// t19's outcome builder: the later second-series search with sized awards
// and retriggers. A base-game win from 200 (converted) may become a bonus
// event, always from 3000: the ship battle or the island pick (always the
// island pick above 10000), which takes the whole amount into cbox.bonusjum
// and leaves a window without line win and with at most two bonus symbols.
// Every free-spin try lays 3 to 12 wild cells, never on a strip wild. The
// build ends with the preview level by the spin's win.
#include "games/t19/t19_def.h"

class t19_cbox : public games::GameBuilder {
public:
    ENGINE_CLASS(t19_cbox);
    t19_cbox();

    // The preview level for a line and extra win `a` and an event's amount
    // `b` (points per level): 4 above 4999, 3 above 1999, 2 above 199, else
    // the teaser level 1 one time in 15 without a win and one in 3 with one
    // (a draw), or none.
    static int PreviewLevel(int a, int b);

protected:
    void CboxEventSet() override;
    void Cbox_YegoSet() override;
};
