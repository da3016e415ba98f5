#pragma once
// t20's outcome builder: the later second-series search with sized awards
// and retriggers, t20's bonus-game choice (a bonus game takes the whole
// amount of a base-game spin from 200 up into cbox.bonusjum and leaves a
// window without line win; it is never dropped) and its preview level by
// the win.
#include "games/t20/t20_def.h"

class t20_cbox : public games::GameBuilder {
public:
    ENGINE_CLASS(t20_cbox);
    t20_cbox();

    // The least amount (points per level, as it stands) a bonus game takes.
    static constexpr int kBonusFrom = 200;

    // The preview level for a spin paying `win` on its lines and extra win
    // and `bonus` in a bonus game (0: none yet, then the draws of the small
    // levels); free spins have none.
    static int PreviewLevel(int win, int bonus, bool award);

protected:
    // A bonus game pays the whole amount; no path takes it back.
    bool event_never_dropped() const override { return true; }
    void CboxEventSet() override;
    void Cbox_YegoSet() override;
};
