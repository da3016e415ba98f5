#include "games/t02/t02_cbox.h"

#include "games/common/show_helpers.h"
#include "session/pub_static.h"

namespace {

using games::shows::from_to;

// The event's chance by the target's band (1000, 500, 200, 50 up): ten
// entries each, one drawn.
constexpr games::EventBands kBands = {
    {1, 1, 0, 1, 1, 1, 1, 1, 1, 1},
    {0, 1, 1, 1, 1, 1, 1, 1, 0, 1},
    {1, 0, 1, 1, 1, 1, 0, 1, 1, 0},
    {1, 0, 1, 1, 0, 0, 1, 0, 0, 1},
};

// The base game only; the kind is drawn by the rewrite on every try.
constexpr games::EventChoice kEvents{
    .base = {.draws = true, .bands = {1500, 1000, 500, 200, 50}},
    .chances = &kBands,
};

// Its wild reels and events lay wilds or cells of one of symbols 0 to 10,
// on the stops drawn: never a bonus symbol.
games::SearchPolicy t02_policy() {
    games::SearchPolicy p = games::second_series_reel_overlay_policy();
    p.window_adds_no_bonus = true;
    return p;
}

}  // namespace

// Every free-spin try turns 1 to 3 whole reels wild.
t02_cbox::t02_cbox() : GameBuilder(T02PARA::ROW, t02_policy()) {
    set_event_choice(kEvents);
}

void t02_cbox::Cbox_FreeSpinOverlay() {
    cbox.event1kind = T02EVENT::WILD_REELS;
    clear_overlay(false);
    mark_random_reels(from_to(1, 3), 0, 4, games::R_0W);
}

void t02_cbox::Cbox_EventRewrite() {
    clear_overlay(false);
    cbox.event1kind = from_to(1, 3);
    switch (cbox.event1kind) {
    case T02EVENT::WILD_CELLS:
        mark_random_cells(from_to(3, 15), 0, 4, games::R_0W);
        break;
    case T02EVENT::WILD_REELS:
        mark_random_reels(from_to(1, 5), 0, 4, games::R_0W);
        break;
    default:
        cbox.evsymbol_kind1 = symdim[from_to(0, 10)];
        mark_random_cells(from_to(3, 15), 0, 4, cbox.evsymbol_kind1);
        break;
    }
}

void t02_cbox::Cbox_YegoSet() {
    cbox.yegonum = 0;
    if (pub_static::playstr.freespinsw) {
        cbox.yegonum = 1;
    } else if (cbox.event1sw && cbox.event1kind > 0) {
        cbox.yegonum = cbox.event1kind == T02EVENT::SYMBOL_CELLS ? from_to(1, 2) : cbox.event1kind;
    } else if (from_to(0, 4) == 1) {
        cbox.yegonum = from_to(1, 2);
    }
    if (cbox.yegonum != 0) StartPreview();
}
