#pragma once
// t06's outcome builder: the second-series search with t06's award (lowest
// band at 150, no big point), its event bands, the big-wild rewrite (one to
// four whole reels wild) and its preview choice. In free spins the target is
// 0 and the lines are not scored: a window is taken when it shows exactly
// the bonus symbols that the hit ladder planned for the spin, and pays the
// prize of the rungs they climb (the last spin the rest of the bank).
#include "games/t06/t06_def.h"

class t06_event1;

class t06_cbox : public games::GameBuilder {
public:
    ENGINE_CLASS(t06_cbox);
    t06_cbox();

protected:
    void Cbox_Getjumsu() override;
    void Cbox_SetFreeSpinBigPoint() override {}
    void Cbox_EventRewrite() override;
    void Cbox_YegoSet() override;
    bool try_uses_window() override;
    bool Cbox_OwnCheck(int target, bool& accepted) override;
    bool Cbox_GiveUp() override;
    // The ladder's own check judges every free-spin window.
    bool unpayable_settles_at_once() const override { return false; }

private:
    t06_event1* ladder() const;
};
