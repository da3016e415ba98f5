#pragma once
// t23's outcome builder: the later second-series search with awards from
// 120 up sized to 3-5 bonus symbols and taken only without line win, no
// retrigger and pay-out free spins that take the whole bank. A base-game
// window with two or more bonus symbols (an award's always, another only
// after its 1-in-10 respin draw) gets a teaser: its bonus reels held at their
// outcome stops, the other reels on stops that pay nothing and show no
// further bonus symbol. In free spins every bonus symbol is a wild and every
// try turns one to three whole reels wild; a free spin whose amount finds no
// window within a cycle pays it, with the bank, as extra win.
#include "games/t23/t23_def.h"

class t23_cbox : public games::GameBuilder {
public:
    ENGINE_CLASS(t23_cbox);
    t23_cbox();

    // The layout that pays the spin, kept apart from the teaser laid over the
    // reel records and the window grids.
    struct Outcome {
        int stops[games::REEL_COUNT] = {};
        int dim[games::REEL_COUNT][games::MAX_ROWS] = {};
        int attr[games::REEL_COUNT][games::MAX_ROWS] = {};
        int loc[games::REEL_COUNT][games::MAX_ROWS] = {};
    };

    // This spin lands a teaser and respins onto its outcome.
    bool respin_on() const { return cbox.event1sw && cbox.event1kind == T23EVENT::RESPIN; }
    // Reel i stands on its outcome stop through the respin.
    bool held(int i) const { return held_[i]; }
    int held_count() const;
    const Outcome& outcome() const { return outcome_; }
    // The teaser search found nothing within its bound: the outcome lands
    // at once, without the respin.
    bool respin_cancelled() const { return respin_cancelled_; }
    // The respin has landed the outcome: the window grids show it again.
    void LayOutcome();
    // The teaser's stops and held reels, and the respin onto the outcome.
    void NoteRecord() override;

    // Tries the teaser search takes before the respin is given up.
    int teaser_limit = T23PARA::CBOX_MAX_LOOP;

protected:
    void Cbox_Getjumsu() override;
    void CboxEventSet() override;
    void Cbox_TryFilled() override;
    void Cbox_FreeSpinOverlay() override;
    void Cbox_TryPlain() override;
    bool Cbox_Accept(int target, int linewin) override;
    bool Cbox_GiveUp() override;
    // A free spin's cycle of misses pays its amount as extra win (Cbox_GiveUp).
    bool unpayable_settles_at_once() const override { return false; }
    void Cbox_EnterFallback() override;
    void Cbox_YegoSet() override;

private:
    // The respin on an accepted base-game window with two or more bonus
    // symbols: its bonus reels held (an award's down to two, unless a 1-in-10
    // draw keeps all three of three), then the teaser.
    void choose_respin();
    void Cbox_Respin();
    void keep_outcome();
    void lay_outcome_grids();

    bool respin_chance_ = false;
    bool respin_cancelled_ = false;
    bool held_[games::REEL_COUNT] = {};
    // What a free spin that found no window within a cycle pays as extra win.
    int free_rest_ = 0;
    Outcome outcome_;
};
