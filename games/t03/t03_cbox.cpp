#include "games/t03/t03_cbox.h"

#include "games/common/show_helpers.h"
#include "session/pub_static.h"

namespace {

using games::shows::from_to;

// The event's chance by the target's band (1000, 500, 200, 50 up): ten
// entries each, one drawn.
constexpr games::EventBands kBands = {
    {1, 1, 1, 1, 0, 1, 1, 1, 1, 1},
    {1, 1, 0, 1, 1, 1, 1, 0, 1, 1},
    {1, 0, 1, 1, 0, 1, 1, 0, 1, 1},
    {0, 1, 1, 0, 1, 0, 1, 0, 1, 0},
};

// The base game only; the kind holds for every try until the event is
// dropped.
constexpr games::EventChoice kEvents{
    .base = {.draws = true, .bands = {1500, 1000, 500, 200, 50}, .kinds = {{{0, 1, 2}}}},
    .chances = &kBands,
};

constexpr int kRows = 3;

// Its wild reels and cells lay wilds only, on the stops drawn.
games::SearchPolicy t03_policy() {
    games::SearchPolicy p = games::second_series_reel_overlay_policy();
    p.window_adds_no_bonus = true;
    return p;
}

}  // namespace

// Every free-spin try carries one wild reel or three wild cells.
t03_cbox::t03_cbox() : GameBuilder(T03PARA::ROW, t03_policy()) {
    set_event_choice(kEvents);
}

void t03_cbox::Cbox_FreeSpinOverlay() {
    clear_overlay(true);
    cbox.event1kind = from_to(1, 2);
    if (cbox.event1kind == T03EVENT::WILD_REELS) {
        mark_reel(from_to(0, 4), games::R_0W);
        return;
    }
    mark_random_cells(3, 0, 3, games::R_0W);
}

void t03_cbox::Cbox_EventRewrite() {
    if (cbox.event1kind == T03EVENT::WILD_REELS) {
        mark_random_reels(from_to(1, 5), 0, 4, games::R_0W);
        for (int i = 0; i < games::REEL_COUNT; ++i) {
            bool all = true;
            for (int r = 0; r < kRows; ++r) all = all && reelattr[i][r] == games::R_0W;
            if (all) mark_reel(i, games::R_0W);
        }
        return;
    }
    mark_random_cells(from_to(3, 15), 0, 4, games::R_0W);
    for (int i = 0; i < games::REEL_COUNT; ++i)
        for (int r = 0; r < kRows; ++r)
            if (!wild_str[i][r].stat && reeldim[i][r] == games::R_0W) mark_cell(i, r, games::R_0W);
}

void t03_cbox::Cbox_YegoSet() {
    cbox.yegonum = 0;
    if (pub_static::playstr.freespinsw) {
        cbox.yegonum = 1;
    } else if (cbox.event1sw) {
        cbox.yegonum = 2;
    } else {
        if (from_to(0, 4) == 1) cbox.yegonum = 1;
        if (cbox.GetJumsu >= 50 && from_to(0, 1) == 1) cbox.yegonum = 1;
    }
    if (cbox.yegonum > 0) StartPreview();
}
