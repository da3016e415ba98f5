/*
 * Draws g09's wild cells and gem colours for one try and refuses tries that break the rules.
 * Cbox_EventRewrite picks a rewrite by event1kind; each fills wild_str with a colour per cell and
 * marks the wild ones through pick. A try is refused by clearing CbStr.next_sw, either for too few
 * wilds or in Cbox_EventGuard for the bonus count.
 */
#include "games/g09/g09_cbox.h"

#include "engine/random.h"
#include "games/g09/g09_def.h"
#include "session/pub_static.h"

namespace {

constexpr int kReels = G09PARA::H_SU;
constexpr int kRows = G09PARA::V_SU;

// The base game draws kind 1 or 2 by band; in free spins every try carries
// kind 3 (the search sets event1sw on each).
constexpr games::EventChoice kEvents{
    .base = {.draws = true, .bands = {1500, 1000, 500, 200, 100}, .kinds = {{{0, g09_cbox::COLOUR, g09_cbox::CELLS}}}},
    .free = {.kinds = {{{0, g09_cbox::REELS, g09_cbox::REELS}}}},
};

}  // namespace

g09_cbox::g09_cbox() : GameBuilder(G09PARA::ROW, games::first_series_later_policy()) { set_event_choice(kEvents); }

void g09_cbox::pick(int i, int j) { mark_wild(i, j); }

void g09_cbox::Cbox_EventRewrite() {
    // A free spin overrides whatever kind was drawn.
    if (pub_static::playstr.freespinsw) cbox.event1kind = REELS;
    switch (cbox.event1kind) {
    case COLOUR: rewrite_colour(); break;
    case CELLS: rewrite_cells(); break;
    case REELS: rewrite_reels(); break;
    default: break;
    }
}

void g09_cbox::rewrite_colour() {
    cbox.evsymbol_kind1 = engine::Random::Range(0, 2);
    CbStr.sym_su = 0;
    for (int i = 0; i < kReels; ++i)
        for (int j = 0; j < kRows; ++j) {
            const int colour = engine::Random::Range(0, 2);
            wild_str[i][j].reelkind = colour;
            // Both colours are stored for display, but just the cells matching the drawn colour
            // are marked and counted.
            if (colour != cbox.evsymbol_kind1) continue;
            pick(i, j);
            ++CbStr.sym_su;
        }
    if (CbStr.sym_su <= 2) CbStr.next_sw = false;
}

void g09_cbox::rewrite_cells() {
    CbStr.sym_su = engine::Random::Range(3, 16);
    for (int i = 0; i < kReels; ++i)
        for (int j = 0; j < kRows; ++j) wild_str[i][j].reelkind = engine::Random::Range(0, 4);
    // Each pick marks its cell and lowers the count, which ends the draw. The largest count, 15,
    // equals the 5 x 3 window, so there are enough cells.
    draw_unmarked_cells(
        0, kReels - 1, kRows, [&] { return CbStr.sym_su > 0; },
        [&](int a, int b) {
            pick(a, b);
            --CbStr.sym_su;
        });
}

void g09_cbox::rewrite_reels() {
    CbStr.sym_su = engine::Random::Range(1, 5);
    for (int i = 0; i < kReels; ++i) {
        for (int j = 0; j < kRows; ++j) wild_str[i][j].reelkind = engine::Random::Range(2, 4);
        const int c = wild_str[i][0].reelkind;
        // Three equal gems would look like a picked reel, so one is switched: 2, 2, 2 becomes,
        // say, 2, 3, 2.
        if (wild_str[i][1].reelkind == c && wild_str[i][2].reelkind == c)
            wild_str[i][engine::Random::Range(0, kRows)].reelkind = c == 2 ? 3 : 2;
    }
    while (CbStr.sym_su > 0) {
        const int b = engine::Random::Range(0, kReels);
        // Row 0 answers for the whole reel, since a picked reel has its three rows marked
        // together. At most 4 of 5 reels are picked, so a free one is left to find.
        if (wild_str[b][0].stat) continue;
        const int c = engine::Random::Range(2, 4);
        for (int j = 0; j < kRows; ++j) {
            wild_str[b][j].reelkind = c;
            pick(b, j);
        }
        --CbStr.sym_su;
    }
}

void g09_cbox::NoteRecord() {
    if (!cbox.event1sw) return;
    record.facts["gem_colours"] = games::window_cells(tables(), [&](int i, int j) { return GemColour(i, j); });
    if (cbox.event1kind == COLOUR) record.facts["wild_colour"] = cbox.evsymbol_kind1;
}

void g09_cbox::Cbox_EventGuard() {
    const int c = count_bonus(reelattr);
    CbStr.free_su_check = c;
    bool refused = false;
    // With freesu at 3 on a retrigger, 2 or 4 bonus symbols refuse the try. Without a retrigger,
    // kind 3 lets 2 pass and the other kinds 1.
    if (cbox.event1kind == REELS)
        refused = cbox.freespin ? c != cbox.freesu : c >= 3;
    else
        refused = c >= 2;
    if (refused) CbStr.next_sw = false;
}
