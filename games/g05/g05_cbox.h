#pragma once
// Game g05's outcome builder: the event choice by band (always kind 3), the
// event's rewrite of each try (three drawn symbols turn wild in the base
// game, five drawn cells in free spins), its acceptance on a free spin that
// retriggers, and the preview start that the event state asks for once the
// reels stand.
#include "games/common/module_frame.h"

class g05_cbox : public games::GameBuilder {
public:
    ENGINE_CLASS(g05_cbox);
    g05_cbox();

    // Called by the event state on its first frame: with an event of kind 1
    // to 3 the preview plays for it (yegonum = the kind); without, yegonum 0.
    void Cbox_YegoSet() override;

    // Cells the free-spin event turns wild.
    static constexpr int kFreeEventCells = 5;

protected:
    void Cbox_EventRewrite() override;
    void Cbox_EventGuard() override;
    bool Cbox_Accept(int target, int linewin) override;

private:
    void rewrite_free_spin();
    void rewrite_base_game();
};
