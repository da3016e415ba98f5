#pragma once
// t10's outcome builder: the second-series search with t10's features, all
// of the base game and never on an award spin. A fever or coin bonus takes
// the whole amount into cbox.bonusjum and lays out a window without line
// win (the fever bonus with as many fever symbols as the amount asks for,
// the coin bonus with reels 0, 2 and 4 full of coins), which its show pays;
// a coin change turns reel 0 full of coins and draws an amount symbol for
// every coin in view, whose lines pay the amount. In free spins coins are
// wilds, fever symbols are symbol 0, and every try draws a multiplier of
// its line win (playstr.ev_mul, 1-5).
#include "games/t10/t10_def.h"

class t10_cbox : public games::GameBuilder {
public:
    ENGINE_CLASS(t10_cbox);
    t10_cbox();

    // The bonus's chance from 1000, 500, 200, 100 and 60 (game points) up:
    // always from 1000, below it one of ten entries drawn.
    static constexpr games::EventBands kBonusBands = {
        {true, true, false, true, false, true, true, true, true, true},
        {false, true, true, true, true, false, false, true, false, true},
        {true, false, true, true, true, false, false, false, true, false},
        {true, false, false, true, false, false, true, false, false, false},
    };
    // The first stop of each coin block: all four rows of reels 0, 2 and 4
    // show coins.
    static constexpr int kCoinStops[games::REEL_COUNT] = {46, -1, 12, -1, 18};
    static constexpr int kCoins = 12;

    // Fever symbols and coins among the 20 cells of a window.
    static int count_kind(const int (&window)[games::REEL_COUNT][games::MAX_ROWS], int kind);
    // The fever symbols a fever bonus of `amount` points shows (one draw
    // between two counts; 0: no layout can show it).
    static int fever_symbols_for(int amount);
    // A coin change is the spin's event kind 3 (without event1sw).
    void NoteRecord() override;

protected:
    void CboxEventSet() override;
    bool try_uses_window() override { return true; }
    void Cbox_TryStops() override;
    void Cbox_TryFilled() override;
    void Cbox_TryEvent() override;
    bool Cbox_Accept(int target, int linewin) override;
    int line_win_multiplier() const override;
    int most_line_win_multiplier() const override;
    void Cbox_EnterFallback() override;

private:
    bool bonus_on(int kind) const { return cbox.event1sw && cbox.event1kind == kind; }
    void mark_kind(int kind, bool first_per_reel);
};
