#pragma once
// Game g11's outcome builder. Every try draws an event kind from a fixed
// table (base game or free spins): kinds 1 to 3 push each reel that shows
// part of a wild stack at its top edge (1), its bottom edge (2) or either
// (3) until the stack fills it; kind 4, the big meteor, only above 1199
// points turns 3 to 15 random cells wild, at least 3 of them new. Only the
// big meteor takes the event rows of the acceptance rule. The build ends by
// starting the preview with the accepted try's kind.
#include "games/common/module_frame.h"

class g11_cbox : public games::GameBuilder {
public:
    ENGINE_CLASS(g11_cbox);
    g11_cbox();

    // The kind tables, one entry drawn by a random index 0-9.
    static constexpr int kBaseKinds[10] = {0, 0, 4, 0, 0, 1, 2, 3, 1, 2};
    static constexpr int kFreeKinds[10] = {1, 2, 3, 4, 1, 2, 3, 4, 1, 2};
    // The big meteor comes only for an amount above this (points per level,
    // not converted).
    static constexpr int kBigMeteorAbove = 1199;
    // wild_str group of a pushed reel: pushed down (the stack comes in from
    // above) or up.
    static constexpr int kPushDown = 0;
    static constexpr int kPushUp = 1;

protected:
    // The event is decided on every try, not once per spin.
    void CboxEventSet() override {}
    bool try_uses_window() override { return true; }
    void Cbox_TryEvent() override;
    bool Cbox_Accept(int target, int linewin) override;
    bool event_rows_apply() const override;
    // The big meteor, the one event its rows judge, needs an amount above
    // kBigMeteorAbove: below it every try takes the plain rows.
    unsigned rows_tries_may_take() const override;
    void Cbox_YegoSet() override;

private:
    // The reel meets the push condition of `kind`: the group it is pushed
    // with, or -1.
    int push_group(int reel, int kind) const;
    void rewrite_pushes(int kind);
    void rewrite_big_meteor();
    bool big_meteor() const { return cbox.event1sw && cbox.event1kind == 4; }
};
