#include "games/t17/t17_cbox.h"

#include "games/common/mystery_symbols.h"
#include "games/common/show_helpers.h"
#include "session/pub_static.h"

namespace {

using games::shows::from_to;

// The events stand from 60 up (always from 1500); below 100 only the coin
// event, else the coin or the safe event evenly. None in free spins.
constexpr games::EventChoice kEvents{
    .base = {.draws = true,
             .bands = {1500, 1000, 500, 200, 60},
             .kinds = {{{.from = 100, .first = T17EVENT::COIN, .last = T17EVENT::SAFE},
                        {.from = 0, .first = T17EVENT::COIN, .last = T17EVENT::COIN}}}},
};

games::SearchPolicy t17_policy() {
    games::SearchPolicy p = games::second_series_t17_policy();
    // Every free-spin try turns the window's mystery symbols.
    p.free_spin_overlay = true;
    return p;
}

}  // namespace

t17_cbox::t17_cbox() : GameBuilder(T17PARA::ROW, t17_policy()) { set_event_choice(kEvents); }

void t17_cbox::CboxEventSet() {
    cbox.changeevsw = false;
    GameBuilder::CboxEventSet();
    if (!cbox.event1sw) return;
    // The event pays the whole amount; the lines pay nothing.
    cbox.bonusjum = cbox.GetJumsu;
    cbox.GetJumsu = 0;
}

void t17_cbox::give_back_event() {
    if (!cbox.event1sw) return;
    cbox.GetJumsu += cbox.bonusjum;
    cbox.bonusjum = 0;
    drop_event(games::DropBy::drop_try);
    cbox.event1kind = -1;
}

void t17_cbox::CboxAddWinSet() {
    // The try on which the extra win is allowed drops a planned event; its
    // amount comes back first, so that the lines and the extra win pay it.
    give_back_event();
    GameBuilder::CboxAddWinSet();
}

void t17_cbox::Cbox_EnterFallback() { give_back_event(); }

void t17_cbox::Cbox_TryStops() {
    if (cbox.event1sw && cbox.event1kind == T17EVENT::COIN) reelstr()[0].num = kCoinStops[from_to(0, 1)];
}

void t17_cbox::Cbox_TryFilled() {
    // In free spins reel 0's mystery symbols are wilds (and show as such).
    if (pub_static::playstr.freespinsw) games::replace_on_reel(reeldim, tables(), 0, games::R_QB, games::R_0W);
}

void t17_cbox::Cbox_FreeSpinOverlay() {
    // The other mystery symbols score as one symbol reel 0 shows; the
    // window as drawn (reelattr) keeps them until the reveal.
    cbox.changedsymbol = reeldim[0][from_to(0, 2)];
    cbox.changeevsw = games::reveal_mystery(reeldim, tables(), cbox.changedsymbol) > 0;
}

void t17_cbox::Cbox_EventRewrite() {
    if (cbox.event1kind != T17EVENT::COIN) return;
    // Every mystery cell is a coin; nine at least, and never more than the
    // amount gives 5 to each.
    int coins = 0;
    for (int i = 0; i < games::REEL_COUNT; ++i)
        for (int r = 0; r < 3; ++r)
            if (reeldim[i][r] == games::R_QB) {
                wild_str[i][r].stat = true;
                ++coins;
            }
    if (coins < kMinCoins || coins > cbox.bonusjum / 5) CbStr.next_sw = false;
}

void t17_cbox::Cbox_TryPlain() {
    // Without an event, reel 0 full of mystery symbols with nine or more in
    // the window would look like the coin event.
    const auto& stops = try_stops();
    if (games::stop_full_of(tables(), 0, stops[0], games::R_QB) &&
        scorer().cells_at_stops(stops, games::R_QB) >= kMinCoins)
        CbStr.next_sw = false;
}
