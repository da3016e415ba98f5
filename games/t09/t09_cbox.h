#pragma once
// t09's outcome builder: the later group's second-series search with t09's
// event bands and one kind drawn per build: the expanding wilds (reels 2-4
// with a wild turn wild; a try counts only with a wild on reel 4), the
// mammoth cover (reel 2 forced onto four of one symbol; a line win from a
// fifth of the amount up is taken at once, the rest paid by the mammoth's
// show) and the paired reels (reels 0 and 1 forced onto the same column).
// Every free spin expands its wilds the same way; the free spins have no
// event. The last two kinds hold the reels for their show.
#include "games/t09/t09_def.h"

class t09_cbox : public games::GameBuilder {
public:
    ENGINE_CLASS(t09_cbox);
    t09_cbox();

    // The strip stops that force the event's reels.
    static constexpr int kCoverStops[8] = {0, 5, 10, 15, 20, 25, 30, 35};
    static constexpr int kPairedFirst[9] = {0, 3, 6, 9, 12, 15, 18, 21, 24};
    static constexpr int kPairedSecond[9] = {21, 18, 15, 12, 9, 6, 3, 0, 24};

    // Reels 2-4: each that shows a wild turns wholly wild, its wild cells
    // noted (act); true when one did, `last_reel` telling whether reel 4 did.
    bool ExpandWilds(bool& last_reel);
    // The free spins' expansion is the spin's event kind 1; the mammoth's
    // pay is a part of the extra win.
    void NoteRecord() override;

protected:
    void Cbox_TryStops() override;
    void Cbox_FreeSpinOverlay() override;
    void Cbox_EventRewrite() override;
    bool Cbox_Accept(int target, int linewin) override;
    void Cbox_YegoSet() override;
};
