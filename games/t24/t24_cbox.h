#pragma once
// t24's outcome builder. A win of 100 or more is laid on derived stops: the
// middle row shows five of the symbol whose pay is the win's whole hundreds,
// the rest paid as extra win; some of these are strike wins, where reel 2
// lands on another symbol that the fighter show turns. Smaller wins, spins
// without win (now and then a near-miss teaser) and awards are searched
// among random stops. In free spins reel 3 shows what reel 1 shows and reel
// 4 what reel 0 shows, and the bank pays whole hundreds.
#include "games/t24/t24_def.h"

class t24_cbox : public games::GameBuilder {
public:
    ENGINE_CLASS(t24_cbox);
    t24_cbox();

    // The stop of reel i whose middle cell shows code w - 1 (w from 1 to 10):
    // reels 0, 2 and 4 at w + 9, reels 1 and 3 at 19 - w.
    static constexpr int derived_stop(int i, int w) { return i % 2 == 0 ? w + 9 : 19 - w; }
    // From this try of a cycle a target up to 100 may be paid by a line of
    // 70 % of it or more, the rest as extra win.
    static constexpr int kCloseFrom = 5000;

    // The spin's plan, fixed before its first try.
    struct Plan {
        int hundreds = 0;     // the derived stops' w (0: random stops)
        bool strike = false;  // reel 2 lands on another symbol, turned by the show
        int teaser = -1;      // the near-miss pattern (0-2), -1 none
    };
    const Plan& plan() const { return plan_; }
    // The fighter show is the spin's event; the plan's teaser and strike.
    void NoteRecord() override;

protected:
    void Cbox_Getjumsu() override;
    void CboxEventSet() override;
    bool try_uses_window() override { return true; }
    void Cbox_TryStops() override;
    void Cbox_TryEvent() override;
    bool Cbox_OwnCheck(int target, bool& accepted) override;
    // Its own check judges every window, a free spin's too.
    bool unpayable_settles_at_once() const override { return false; }
    void Cbox_YegoSet() override;

    // The plan's draws (a module test may pin them).
    virtual void draw_plan();
    Plan plan_;

private:
    bool judge(int target);
    int middle(int i) const { return reelattr[i][1]; }
};
