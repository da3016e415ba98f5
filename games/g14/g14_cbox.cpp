#include "games/g14/g14_cbox.h"

#include "engine/random.h"
#include "games/common/show_helpers.h"
#include "games/g14/g14_def.h"
#include "session/pub_static.h"

namespace {

using games::shows::from_to;

// The event by the spin's amount (in free spins the larger of it and the
// bank), its kind drawn from 1 to 3.
constexpr games::EventRow kEventRow{.draws = true, .bands = {1500, 1000, 500, 200, 100}, .kinds = {{{0, 1, 3}}}};
constexpr games::EventChoice kEvents{.base = kEventRow, .free = games::with_bank(kEventRow)};

games::SearchPolicy g14_policy() {
    games::SearchPolicy p = games::first_series_later_policy();
    // Awards always of 3 bonus symbols; a free spin with the event follows
    // the event rows; the event is the builder's choice in free spins too.
    p.sizes_award = false;
    p.free_spin_event_rows = true;
    p.free_spin_event_every_try = false;
    p.mystery_change = true;
    return p;
}

}  // namespace

g14_cbox::g14_cbox() : GameBuilder(G14PARA::ROW, g14_policy()) { set_event_choice(kEvents); }

void g14_cbox::Cbox_TryStops() {
    // Reel 0 shows its four mystery symbols under the event.
    if (cbox.event1sw) reelstr()[0].num = 0;
}

void g14_cbox::Cbox_EventRewrite() {
    switch (cbox.event1kind) {
    case SCATTERED: mark_random_cells(from_to(3, 12), 1, 4, games::R_QB); break;
    case NEIGHBOURS:
        CbStr.sym_su = from_to(2, 5);
        for (int i = 1; i < CbStr.sym_su; ++i) mark_reel(i, games::R_QB);
        break;
    case CHOSEN: mark_random_reels(from_to(1, 3), 1, 4, games::R_QB); break;
    default: break;
    }
}

void g14_cbox::Cbox_YegoSet() {
    cbox.yegonum = 0;
    if (cbox.event1sw)
        cbox.yegonum = POTION_EVENT;
    else if (pub_static::playstr.freespinsw ? engine::Random::Range(0, 4) == 1 : engine::Random::Range(0, 15) == 6)
        cbox.yegonum = POTION_MISS;
    if (cbox.freespin) cbox.yegonum = 0;
    if (cbox.yegonum > 0) StartPreview();
}
