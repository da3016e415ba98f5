#include "games/t04/t04_cbox.h"

#include <algorithm>

#include "games/common/show_helpers.h"
#include "session/pub_static.h"

namespace {

using games::shows::from_to;

constexpr int kRows = 3;
constexpr int kCells = games::REEL_COUNT * kRows;

// The lowest band starts at 50 outside free spins, at 100 in them, where the
// bank counts too: a switched spin may pay from it. The kind is drawn by the
// rewrite on every try.
constexpr games::EventChoice kEvents{
    .base = {.draws = true, .bands = {1500, 1000, 500, 200, 50}},
    .free = {.draws = true, .bands = {1500, 1000, 500, 200, 100}, .bank_counts = true},
    .chances = &t04_cbox::kBands,
};

}  // namespace

t04_cbox::t04_cbox() : GameBuilder(T04PARA::ROW, games::second_series_policy()) {
    set_event_choice(kEvents);
}

void t04_cbox::Cbox_EventRewrite() {
    clear_overlay(false);
    cbox.event1kind = from_to(1, 3);
    const int s = from_to(0, 10);
    switch (cbox.event1kind) {
    case T04EVENT::COVER_CELLS: {
        // A gapless run from [0, 0] in cell order (reel by reel, top row
        // first); 16 takes all fifteen cells.
        const int n = std::min(from_to(3, 16), kCells);
        for (int k = 0; k < n; ++k) mark_cell(k / kRows, k % kRows, s);
        break;
    }
    case T04EVENT::TRAIN:
        mark_random_reels(from_to(2, 4), 0, 4, s);
        break;
    default:
        for (int i : {0, 1, 3, 4}) mark_reel(i, s);
        break;
    }
}

void t04_cbox::Cbox_YegoSet() {
    cbox.yegonum = 0;
    if (cbox.event1sw) {
        cbox.yegonum = 1;
    } else {
        // The teaser: 1 in 7, or 1 in 4 in free spins.
        const int top = pub_static::playstr.freespinsw ? 3 : 6;
        if (from_to(0, top) == 1) cbox.yegonum = 1;
    }
    if (cbox.yegonum == 1) StartPreview();
}
