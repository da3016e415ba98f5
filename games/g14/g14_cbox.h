#pragma once
// Game g14's outcome builder: the cauldron event by band (kind 1 scattered
// cells, 2 neighbouring reels from reel 1, 3 chosen reels, all of reels 1-4
// turned into mystery symbols; reel 0 then stops on its four strip mystery
// symbols), the mystery reveal on every try (every mystery symbol of the
// window becomes one symbol drawn from 0 to 9 before the lines are scored)
// and the potion preview (always with the event, else now and then).
#include "games/common/module_frame.h"

class g14_cbox : public games::GameBuilder {
public:
    ENGINE_CLASS(g14_cbox);
    g14_cbox();

    // The event's kinds (cbox.event1kind while cbox.event1sw).
    enum Kind : int { SCATTERED = 1, NEIGHBOURS = 2, CHOSEN = 3 };
    // The previews (cbox.yegonum): the potion misses, or flies in before the event.
    enum Preview : int { POTION_MISS = 1, POTION_EVENT = 2 };

    void SetSymbolDimKind(int i, int j, int kind) { reeldim[i][j] = kind; }

protected:
    void Cbox_TryStops() override;
    void Cbox_EventRewrite() override;
    void Cbox_YegoSet() override;
};
