#pragma once
// Game g09's outcome builder. A paid spin's event (by the band of its
// amount) is one of two gem kinds, drawn once for the spin: 1 every cell
// draws one of two colours and the cells of the drawn colour turn wild
// (fewer than 3 refuse the try); 2 from 3 to 15 distinct cells turn wild,
// every cell showing one of four colours. Every try of a free spin carries
// kind 3: 1 to 4 distinct whole reels turn wild in colour 2 or 3, and no
// other reel shows three gems of one colour. The gem colour of every cell is
// the overlay's reelkind. No preview.
#include "games/common/module_frame.h"

class g09_cbox : public games::GameBuilder {
public:
    ENGINE_CLASS(g09_cbox);
    g09_cbox();

    // Event kinds (cbox.event1kind while cbox.event1sw).
    enum Kind : int { COLOUR = 1, CELLS = 2, REELS = 3 };

    // The gem colour of cell (i, j), -1 without an event.
    int GemColour(int i, int j) const { return wild_str[i][j].reelkind; }
    // Whether the event turns cell (i, j) wild.
    bool Picked(int i, int j) const { return wild_str[i][j].stat; }

    void NoteRecord() override;

protected:
    void Cbox_EventRewrite() override;
    // The bonus rule on the strips' window: kinds 1 and 2 take at most one
    // bonus symbol, kind 3 at most two, and on a retrigger exactly the
    // award's count.
    void Cbox_EventGuard() override;

private:
    void rewrite_colour();
    void rewrite_cells();
    void rewrite_reels();
    // Cell (i, j) turns wild; its gem keeps the colour it shows.
    void pick(int i, int j);
};
