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

}  // namespace

// Every free-spin try turns 1 to 3 whole reels wild.
t02_cbox::t02_cbox() : GameBuilder(*games::module_tables("t02"), games::second_series_reel_overlay_policy()) {
    set_event_choice(kEvents);
}

void t02_cbox::wild_reels(int n) {
    const int rows = tables().shape->symbol_su[0];
    while (n > 0) {
        const int i = from_to(0, 4);
        if (wild_str[i][0].stat) continue;
        for (int r = 0; r < rows; ++r) mark_cell(i, r, games::R_0W);
        --n;
    }
}

void t02_cbox::cells(int n, int kind) {
    const int rows = tables().shape->symbol_su[0];
    while (n > 0) {
        const int i = from_to(0, 4);
        const int r = from_to(0, rows - 1);
        if (wild_str[i][r].stat) continue;
        mark_cell(i, r, kind);
        --n;
    }
}

void t02_cbox::Cbox_FreeSpinOverlay() {
    cbox.event1kind = T02EVENT::WILD_REELS;
    clear_overlay(false);
    wild_reels(from_to(1, 3));
}

void t02_cbox::Cbox_EventRewrite() {
    clear_overlay(false);
    cbox.event1kind = from_to(1, 3);
    switch (cbox.event1kind) {
    case T02EVENT::WILD_CELLS:
        cells(from_to(3, 15), games::R_0W);
        break;
    case T02EVENT::WILD_REELS:
        wild_reels(from_to(1, 5));
        break;
    default:
        cbox.evsymbol_kind1 = symdim[from_to(0, 10)];
        cells(from_to(3, 15), cbox.evsymbol_kind1);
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
