#include "games/t05/t05_cbox.h"

#include <algorithm>
#include <iterator>

#include "games/common/show_helpers.h"
#include "session/pub_static.h"

namespace {

using games::shows::from_to;

games::SearchPolicy t05_policy() {
    games::SearchPolicy p = games::second_series_policy();
    // Its free-spin overlay and events lay wilds only, on the stops drawn.
    p.window_adds_no_bonus = true;
    // Every free-spin try carries the bull overlay (single cells, so no reel
    // is always covered).
    p.free_spin_overlay = true;
    return p;
}

constexpr int kRows = 3;

// The fight: base game only, always from 1500 up, by the band's table down
// to 100, never below.
constexpr games::EventChoice kEvents{.base = {.draws = true, .bands = {1500, 1000, 500, 200, 100}}};

}  // namespace

t05_cbox::t05_cbox() : GameBuilder(T05PARA::ROW, t05_policy()) { set_event_choice(kEvents); }

void t05_cbox::BullOverlay() {
    clear_overlay(true);
    cbox.event1kind = kT05BullOverlay;
    const int colour = from_to(T05COLOR::RED, T05COLOR::BLACK);
    cbox.evsymbol_kind1 = colour;
    int n = from_to(3, 9);
    draw_unmarked_cells(
        0, games::REEL_COUNT - 1, kRows, [&] { return n > 0; },
        [&](int i, int r) {
            // The window shows a wild, the overlay the bull's colour.
            mark_cell(i, r, games::R_0W);
            wild_str[i][r].reelkind = colour;
            --n;
        });
}

void t05_cbox::Cbox_FreeSpinOverlay() { BullOverlay(); }

void t05_cbox::Cbox_EventRewrite() { BullOverlay(); }

void t05_cbox::Cbox_YegoSet() {
    cbox.yegonum = cbox.event1sw || pub_static::playstr.freespinsw ? 1 : 0;
    if (cbox.yegonum > 0) StartPreview();
}
