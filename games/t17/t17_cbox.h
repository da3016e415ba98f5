#pragma once
// t17's outcome builder: the later second-series search with t17's event
// choice (the coin or the safe event, which takes the whole amount and
// leaves a window without line win), the coin event's reel 0 on three
// mystery symbols with at least nine of them in the window, and in free
// spins reel 0's mystery symbols as wilds and the others as one symbol of
// reel 0. A base-game window that looks like a coin event without one is
// refused.
#include "games/t17/t17_def.h"

class t17_cbox : public games::GameBuilder {
public:
    ENGINE_CLASS(t17_cbox);
    t17_cbox();

    // The fewest mystery cells a coin event shows; the stops of reel 0 that
    // show three of them for it.
    static constexpr int kMinCoins = 9;
    static constexpr int kCoinStops[2] = {1, 21};

    void SetSymbolDimKind(int i, int j, int kind) { reeldim[i][j] = kind; }

protected:
    void CboxEventSet() override;
    void CboxAddWinSet() override;
    void Cbox_TryStops() override;
    void Cbox_TryFilled() override;
    void Cbox_FreeSpinOverlay() override;
    void Cbox_EventRewrite() override;
    void Cbox_TryPlain() override;
    void Cbox_EnterFallback() override;

private:
    // The event no longer plays: what it held goes back to the lines.
    void give_back_event();
};
