/*
 * Sets the rules for drawing g10's events and previews and fills in each event. Cbox_EventRewrite
 * draws the kind, the symbol and the covers, and NoteRecord and Cbox_YegoSet then read what it
 * left in cbox and CbStr.
 */
#include "games/g10/g10_cbox.h"

#include "engine/random.h"
#include "games/g10/g10_def.h"

namespace {

constexpr games::EventRow kLadder{.draws = true, .bands = {1500, 1000, 500, 200, 100}};

// The event stands by the ladder, in free spins on the amount or the bank;
// its kind is drawn on every try.
constexpr games::EventChoice kEvents{.base = kLadder, .free = games::with_bank(kLadder)};

games::SearchPolicy g10_policy() {
    games::SearchPolicy p = games::first_series_later_policy();
    p.preview_target = false;
    p.free_spin_event_every_try = false;
    p.free_spin_event_rows = true;
    return p;
}

}  // namespace

g10_cbox::g10_cbox() : GameBuilder(G10PARA::ROW, g10_policy()) { set_event_choice(kEvents); }

void g10_cbox::Cbox_EventRewrite() {
    // The upper bound of Range is exclusive, hence REELS + 1: Range(1, 3) yields 1 or 2, just as
    // Range(3, 19) below yields 3 to 18.
    cbox.event1kind = engine::Random::Range(CELLS, REELS + 1);
    CbStr.sym_kind = symdim[engine::Random::Range(0, 11)];
    if (cbox.event1kind == CELLS)
        mark_random_cells(engine::Random::Range(3, 19), 0, G10PARA::H_SU - 1, CbStr.sym_kind);
    else
        mark_random_reels(engine::Random::Range(1, 6), 0, G10PARA::H_SU - 1, CbStr.sym_kind);
}

void g10_cbox::NoteRecord() {
    if (cbox.event1sw) record.facts["symbol"] = CbStr.sym_kind;
}

void g10_cbox::Cbox_YegoSet() {
    cbox.yegonum = 0;
    if (cbox.event1sw)
        cbox.yegonum = CHEST;
    else if (engine::Random::Range(0, 5) == 0)
        cbox.yegonum = TEASER;
    // Kind 0 means no preview, so nothing is started for it.
    if (cbox.yegonum != 0) StartPreview();
}
