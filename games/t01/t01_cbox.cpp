#include "games/t01/t01_cbox.h"

#include "games/common/show_helpers.h"
#include "session/pub_static.h"

namespace {

using games::shows::from_to;

games::SearchPolicy t01_policy() {
    games::SearchPolicy p = games::second_series_policy();
    // An award is always 3 bonus symbols: strip A shows one at most on each
    // of reels 0-2.
    p.sizes_award = false;
    p.retrigger_sizes_award = false;
    return p;
}

// The event's chance by the target's band (1000, 500, 200 and the lowest
// up): ten entries each, one drawn.
constexpr games::EventBands kBands = {
    {1, 1, 1, 1, 0, 1, 1, 1, 1, 1},  // 9 in 10
    {1, 1, 0, 1, 1, 1, 1, 0, 1, 1},  // 8 in 10
    {1, 0, 1, 1, 1, 0, 1, 1, 0, 1},  // 7 in 10
    {1, 0, 1, 0, 1, 0, 1, 0, 1, 0},  // 5 in 10
};

// The base game: the wolf's kind 1-3, drawn once per spin. Free spins: by
// the larger of the bank and the target, the switch only, no kind and so no
// rewrite.
constexpr games::EventChoice kEvents{
    .base = {.draws = true, .bands = {1500, 1000, 500, 200, 25}, .kinds = {{{0, 1, 3}}}},
    .free = {.draws = true, .bands = {1500, 1000, 500, 200, 50}, .bank_counts = true},
    .chances = &kBands,
};

}  // namespace

t01_cbox::t01_cbox() : GameBuilder(T01PARA::ROW, t01_policy()) { set_event_choice(kEvents); }

bool t01_cbox::event_chance(int value, int lowest) {
    games::EventRow row = kEvents.base;
    row.bands[4] = lowest;
    return row.draw_event(value, kBands);
}

void t01_cbox::Cbox_EventRewrite() {
    const int s = from_to(0, 10);
    switch (cbox.event1kind) {
    case T01EVENT::DYNAMITE: {
        const int n = from_to(1, 5);
        for (int i = 0; i < n; ++i) mark_reel(i, s);
        break;
    }
    case T01EVENT::GUN:
        mark_reel(0, s);
        mark_random_cells(from_to(3, 12), 1, 4, s);
        break;
    case T01EVENT::GUN_BOMB:
        mark_random_cells(from_to(3, 15), 0, 4, s);
        break;
    default:
        break;
    }
}

void t01_cbox::Cbox_YegoSet() {
    cbox.yegonum = 0;
    if (cbox.event1sw) {
        if (cbox.event1kind >= T01EVENT::DYNAMITE && cbox.event1kind <= T01EVENT::GUN_BOMB) {
            cbox.yegonum = cbox.event1kind;
            StartPreview();
        }
        return;
    }
    const bool teaser = pub_static::playstr.freespinsw ? from_to(0, 3) == 1 : from_to(0, 9) == 5;
    if (!teaser) return;
    cbox.yegonum = from_to(1, 3);
    StartPreview();
}
