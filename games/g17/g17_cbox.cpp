/*
 * Supplies the game's own steps to the shared outcome builder. A try's filled window may have its
 * bonus symbols replaced, then takes the event's cells, the mystery reveal and a last check on
 * stray bonus symbols. The event's cells are left in wild_str, which the event show later reads
 * and uses up.
 */
#include "games/g17/g17_cbox.h"

#include "engine/random.h"
#include "games/common/show_helpers.h"
#include "games/g17/g17_def.h"
#include "session/pub_static.h"

namespace {

using games::R_0B;
using games::R_0W;
using games::R_QB;
using games::shows::from_to;

// A paid spin's event by its amount, kind 1-3 from a raw 500, else 1-2;
// every free-spin try carries kind 4.
constexpr games::EventChoice kEvents{
    .base = {.draws = true, .bands = {1500, 1000, 500, 200, 100}, .kinds = {{{500, 1, 3}, {0, 1, 2}}}},
    .free = {.kinds = {{{0, g17_cbox::FREE_MYSTERY, g17_cbox::FREE_MYSTERY}}}},
};

games::SearchPolicy g17_policy() {
    games::SearchPolicy p = games::first_series_g13_policy();
    // The award bands are raw points; awards are always of 3 bonus symbols;
    // the give-up keeps the event; every try passes through the reveal.
    p.convert_thresholds = false;
    p.award_bands = {10000, 2000, 500, 100};
    p.sizes_award = false;
    p.give_up = games::GiveUpRule::keep_event_go_on;
    p.mystery_change = true;
    return p;
}

bool free_spins() { return pub_static::playstr.freespinsw; }

}  // namespace

g17_cbox::g17_cbox() : GameBuilder(G17PARA::ROW, g17_policy()) { set_event_choice(kEvents); }

void g17_cbox::Cbox_TryFilled() {
    if (!free_spins()) return;
    for (int i = 0; i < games::REEL_COUNT; ++i)
        for (int r = 0; r < G17PARA::V_SU; ++r)
            if (reeldim[i][r] == R_0B) reeldim[i][r] = i == 0 ? R_0W : R_QB;
}

void g17_cbox::Cbox_EventRewrite() {
    const int kind = cbox.event1kind;
    // Only the three safe events draw their symbol here, wild or mystery at even odds;
    // FREE_MYSTERY always works with the mystery symbol.
    if (kind >= SAFE_ROW && kind <= MIDDLE_REELS) cbox.evsymbol_kind1 = from_to(0, 1) == 0 ? R_0W : R_QB;
    const int s = cbox.evsymbol_kind1;
    switch (kind) {
    case SAFE_ROW:
        CbStr.sym_su = from_to(1, 4);
        draw_unmarked_reels(
            1, 4, [&] { return CbStr.sym_su > 0; },
            [&](int i) {
                for (int r = 0; r < G17PARA::V_SU; ++r) {
                    mark_cell(i, r, s);
                    // The show of this kind changes the cells flagged act one by one and clears
                    // the flag as it goes.
                    wild_str[i][r].act = true;
                }
                --CbStr.sym_su;
            });
        break;
    case BIG_SAFE:
        // Sixteen is every cell of reels 1-4.
        CbStr.sym_su = from_to(5, 16);
        draw_unmarked_cells(
            1, 4, G17PARA::V_SU, [&] { return CbStr.sym_su > 0; },
            [&](int i, int r) {
                // A drawn cell that already shows the event's symbol would give the show nothing
                // to change, so it clears next_sw.
                if (reeldim[i][r] == s) CbStr.next_sw = false;
                mark_cell(i, r, s);
                --CbStr.sym_su;
            });
        break;
    case MIDDLE_REELS:
        for (int i = 1; i <= 3; ++i)
            for (int r = 0; r < G17PARA::V_SU; ++r)
                if (!wild_str[i][r].stat) mark_cell(i, r, s);
        break;
    case FREE_MYSTERY:
        CbStr.sym_kind = 0;
        for (int i = 1; i < games::REEL_COUNT; ++i)
            for (int r = 0; r < G17PARA::V_SU; ++r) {
                if (reeldim[i][r] != R_QB) continue;
                // Only the first mystery cell is noted in wild_str, though the whole reel changes.
                // With one at row 1 of reel 2, reeldim[2][0..3] all become mystery but only
                // wild_str[2][1] is set, which tells the show where to start. The break keeps the
                // rows just overwritten from being taken as further finds.
                wild_str[i][r].reelkind = R_QB;
                ++CbStr.sym_kind;
                for (int k = 0; k < G17PARA::V_SU; ++k) reeldim[i][k] = R_QB;
                break;
            }
        // No reel held a mystery symbol, so there is nothing to show and the event is called off.
        if (CbStr.sym_kind == 0) cbox.event1sw = false;
        break;
    default: break;
    }
}

void g17_cbox::Cbox_MysteryChange() {
    const int m = count_mystery();
    cbox.change_type = m > 3 ? 1 : 0;
    int symbol;
    if (m > 3) {
        // The row is kept as well as the symbol, because the show flies to that row of reel 0.
        cbox.change_idx = from_to(0, G17PARA::V_SU - 1);
        symbol = reeldim[0][cbox.change_idx];
    } else {
        symbol = engine::Random::Range(0, 10);
    }
    reveal_mystery(symbol);
}

void g17_cbox::NoteRecord() {
    auto& f = record.facts;
    // FREE_MYSTERY draws no event symbol, so none is recorded for it.
    if (cbox.event1sw && cbox.event1kind >= SAFE_ROW && cbox.event1kind <= MIDDLE_REELS)
        f["event_symbol"] = cbox.evsymbol_kind1;
    if (!cbox.changeevsw) return;
    f["change_type"] = cbox.change_type;
    if (cbox.change_type == 1) f["change_idx"] = cbox.change_idx;
    f["changedsymbol"] = cbox.changedsymbol;
}

void g17_cbox::Cbox_EventGuard() {
    CbStr.free_su_check = 0;
    // One bonus symbol on reel 0 is enough to clear next_sw; on the other reels it takes three in
    // total, for example two on reel 1 and one on reel 2.
    for (int r = 0; r < G17PARA::V_SU; ++r)
        if (reelattr[0][r] == R_0B) CbStr.next_sw = false;
    for (int i = 1; i < games::REEL_COUNT; ++i)
        for (int r = 0; r < G17PARA::V_SU; ++r) CbStr.free_su_check += reelattr[i][r] == R_0B;
    if (CbStr.free_su_check >= 3) CbStr.next_sw = false;
}

void g17_cbox::Cbox_YegoSet() {
    cbox.yegonum = 0;
    if (cbox.event1sw || free_spins()) StartPreview();
}
