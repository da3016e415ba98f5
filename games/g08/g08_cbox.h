#pragma once
// Game g08's outcome builder. A won amount may become one of five features,
// drawn with the award bands: 0 the wild boxes (a box on one cell of every
// reel; a reel whose box covers a wild turns wild), and the four results of
// the stone wheel: 1 free spins, 2 cash, 3 small wilds (5-12 single cells),
// 4 wild reels (1-4 of reels 0-3). The feature's amount waits in the
// free-spin bank until the feature pays it. Every free spin carries the wild
// boxes. A wheel feature shows one bonus symbol on reel 4 (the only reel
// whose strip has it); any other spin none, except a retrigger in free spins.
#include "games/common/module_frame.h"

class g08_cbox : public games::GameBuilder {
public:
    ENGINE_CLASS(g08_cbox);
    g08_cbox();

    // Feature kinds (cbox.event1kind while cbox.event1sw).
    enum Kind : int { WILD_BOX = 0, FREE_SPIN = 1, CASH = 2, SMALL_WILD = 3, WILD_REEL = 4 };

    // The feature's preview: kind 0 while the reels spin (the build starts
    // it), the wheel kinds once the reels stand (the main class starts it).
    // yegonum 1 for the wild boxes, 2 for the wheel; 0 without a feature.
    void FeaturePreviewSet();

    // The wheel's stop angle for the composed spin, fixed when the wheel
    // show starts. The free-spin result turns the spin into an award of 3
    // (7 spins, angle 0) or 4 bonus symbols (10 spins, angle 180) here.
    float WheelStopAngle();
    // The free-spin result's big point, drawn after the wheel has chosen.
    void WheelBigPoint() { Cbox_SetFreeSpinBigPoint(); }
    // The cash result pays its bank as the spin's win.
    void CashPaid();

    // Cells turned wild, and reels whose row 0 was turned wild.
    int WildCells() const;
    int WildReels() const;

protected:
    void CboxEventSet() override;
    void Cbox_Getjumsu() override;
    void Cbox_BonusAndJumsuSet() override;
    void Cbox_SetFreeSpinWinSu(int jumsu) override;
    void Cbox_EventRewrite() override;
    void Cbox_EventGuard() override {}
    bool Cbox_BonusGate(int bonus) override;
    bool Cbox_Accept(int target, int linewin) override;
    bool Cbox_GiveUp() override;
    void Cbox_EnterFallback() override;
    // In the build: only the wild boxes start their preview at once.
    void Cbox_YegoSet() override;
    games::TryReach try_reach() const override;

private:
    void rewrite_small_wilds();
    void rewrite_wild_boxes();
    bool wheel_kind() const;
};
