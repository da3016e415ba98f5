#pragma once
// Game g15's outcome builder: the base game's wild cells (3 to 9 anywhere)
// drawn by band, every free-spin try with 1 to 3 whole wild reels, no bonus
// guard, and the sea-creature preview graded by the bank or the spin's win.
#include "games/common/module_frame.h"

class g15_cbox : public games::GameBuilder {
public:
    ENGINE_CLASS(g15_cbox);
    g15_cbox();

    // The kind of the wild event: 1 to 3 whole wild reels (free spins), 4
    // wild cells (base game), -1 none.
    static constexpr int kWildCells = 4;
    // The preview's grade for an amount, raw points (0: none by the amount).
    static int PreviewGrade(int amount);

protected:
    void CboxEventSet() override;
    void Cbox_EventRewrite() override;
    void Cbox_EventGuard() override {}
    bool Cbox_GiveUp() override;
    void Cbox_YegoSet() override;
};
