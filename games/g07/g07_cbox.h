#pragma once
// Game g07's outcome builder. Every try is laid out as a window: a 13 on
// reel 0 triggers the box event (a car striking one to four whole reels of
// 1-4 with 12s, or a balloon turning a cell and its neighbours into 12s),
// then every 12 and 13 of the window becomes the try's change symbol (0-9,
// the wild in free spins) and the lines are scored on the changed window.
// reelattr keeps the window as the stops give it. No event chance by the
// amount, no teaser, every award shows three bonus symbols.
#include "games/common/module_frame.h"

class g07_cbox : public games::GameBuilder {
public:
    ENGINE_CLASS(g07_cbox);
    g07_cbox();

    // The centre cell of a balloon in wild_str[].reelkind.
    static constexpr int kBalloonCentre = 9999;

    void SetSymbolDimKind(int i, int j, int kind) { reeldim[i][j] = kind; }

protected:
    void CboxEventSet() override;
    void Cbox_YegoSet() override;
    bool try_uses_window() override { return true; }
    // The try's trigger, event, change and event guard.
    void Cbox_TryEvent() override;

private:
    bool reel0_shows_13() const;
    void car_rewrite();
    void balloon_rewrite();
    void change_mystery();
};
