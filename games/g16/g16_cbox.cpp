/*
 * Supplies the game's rules to the shared builder, which calls them through the overrides.
 * CboxEventSet settles the kind, then each try passes through Cbox_TryPlain or Cbox_TryEvent,
 * which refuse it by clearing CbStr.next_sw. A try still accepted has its event rewritten into the
 * cells, and the marks left in wild_str are what the event's show later plays from.
 */
#include "games/g16/g16_cbox.h"

#include "engine/random.h"
#include "games/common/show_helpers.h"
#include "games/g16/g16_def.h"
#include "session/pub_static.h"

namespace {

using games::shows::from_to;

// The event by the spin's amount (in free spins the larger of it and the
// bank); its kind 2 at one index of five, else 1.
constexpr int kKinds[5] = {1, 1, 1, 2, 1};
constexpr games::EventRow kEventRow{.draws = true, .bands = {1500, 1000, 500, 200, 100}, .kind_table = kKinds};
constexpr games::EventChoice kEvents{.base = kEventRow, .free = games::with_bank(kEventRow)};

games::SearchPolicy g16_policy() {
    games::SearchPolicy p = games::first_series_g14_policy();
    // No preview.
    p.preview_in_build = false;
    return p;
}

// The four rows of reel 0 show one symbol.
bool one_symbol(const int (&reel)[games::MAX_ROWS], int rows) {
    // Row 0 is the reference, so comparing the rest with it is enough; the loop stops at the first
    // difference.
    for (int r = 1; r < rows; ++r)
        if (reel[r] != reel[0]) return false;
    return true;
}

}  // namespace

g16_cbox::g16_cbox() : GameBuilder(G16PARA::ROW, g16_policy()) { set_event_choice(kEvents); }

void g16_cbox::CboxEventSet() {
    GameBuilder::CboxEventSet();
    // Later code tests the kind for DOOR and COWS, so a spin without an event must not keep either
    // value.
    if (!cbox.event1sw) cbox.event1kind = -1;
}

void g16_cbox::NoteRecord() {
    if (!cbox.event1sw) return;
    if (cbox.event1kind == DOOR) record.facts["cover_symbol"] = cbox.evsymbol_kind1;
    if (cbox.event1kind == COWS) record.facts["cow_symbol"] = wild_str[0][0].reelkind;
}

void g16_cbox::Cbox_TryPlain() {
    // The reel-0 rule on a try scored straight from its stops (never an
    // event try).
    const int n = try_stops()[0];
    int faces[games::MAX_ROWS] = {};
    // The strip is circular: a stop at STRIP_LENGTH - 1 reads that position, then 0, 1 and 2.
    for (int r = 0; r < G16PARA::V_SU; ++r) faces[r] = (*tables().D_REEL)[0][size_t((n + r) % games::STRIP_LENGTH)];
    if (one_symbol(faces, G16PARA::V_SU)) CbStr.next_sw = false;
}

void g16_cbox::Cbox_TryEvent() {
    const bool cows = cbox.event1sw && cbox.event1kind == COWS;
    const bool uniform = one_symbol(reelattr[0], G16PARA::V_SU);
    if (uniform && !cows) CbStr.next_sw = false;
    if (!cbox.event1sw) return;
    if (CbStr.next_sw) {
        bool bonus_on_reel0 = false;
        for (int r = 0; r < G16PARA::V_SU; ++r) bonus_on_reel0 = bonus_on_reel0 || reeldim[0][r] == games::R_0B;
        // The cover replaces all of reel 0, which would take away a bonus symbol that landed
        // there.
        if (cbox.event1kind == DOOR && bonus_on_reel0) {
            CbStr.next_sw = false;
        } else if (cows && !uniform) {
            // The cows copy a single symbol, read from row 0, so all of reel 0 must show it.
            CbStr.next_sw = false;
        } else {
            cbox.evsymbol_kind1 = cbox.evsymbol_kind2 = cbox.evsymbol_kind3 = -1;
            CbStr.sym_su = 0;
            // Marks must be cleared before the rewrite, because turn_animal passes over cells
            // whose stat is set.
            clear_overlay(true);
            if (cbox.event1kind == DOOR) rewrite_door();
            else if (cows) rewrite_cows();
        }
    }
    Cbox_EventGuard();
}

int g16_cbox::turn_animal(int animal) {
    int n = 0;
    for (int i = 1; i < games::REEL_COUNT; ++i)
        for (int r = 0; r < G16PARA::V_SU; ++r) {
            WILD_STR& c = wild_str[i][r];
            if (c.stat || reeldim[i][r] != animal) continue;
            mark_wild(i, r);
            // The cell turns wild but keeps its animal here; the show uses this to find which
            // group runs for it.
            c.reelkind = animal;
            ++n;
        }
    CbStr.sym_su = n;
    return n;
}

int g16_cbox::draw_animal_other_than(int a, int b) {
    // At most two of the five animals are taken, so a free one always turns up.
    for (;;) {
        const int k = from_to(kFirstAnimal, kLastAnimal);
        if (k != a && k != b) return k;
    }
}

void g16_cbox::rewrite_door() {
    cbox.evsymbol_kind1 = from_to(0, games::R_0W);
    // The draw of 0 to 2 gives one to three animals. With 1, a1 and a2 are turned and the third is
    // not drawn. Each animal drawn must turn at least one cell, or the try is refused.
    CbStr.rnd = from_to(0, 2);
    mark_reel(0, cbox.evsymbol_kind1);
    const int a1 = from_to(kFirstAnimal, kLastAnimal);
    if (turn_animal(a1) == 0) {
        CbStr.next_sw = false;
        return;
    }
    if (CbStr.rnd < 1) return;
    // Only one animal is taken so far, so it is passed twice.
    const int a2 = draw_animal_other_than(a1, a1);
    if (turn_animal(a2) == 0) {
        CbStr.next_sw = false;
        return;
    }
    if (CbStr.rnd < 2) return;
    if (turn_animal(draw_animal_other_than(a1, a2)) == 0) CbStr.next_sw = false;
}

void g16_cbox::rewrite_cows() {
    CbStr.sym_su = from_to(1, 4);
    const int s = reelattr[0][0];
    wild_str[0][0].reelkind = s;
    bool refused = false;
    draw_unmarked_reels(
        1, 4, [&] { return CbStr.sym_su > 0 && !refused; },
        [&](int i) {
            int c = 0;
            for (int r = 0; r < G16PARA::V_SU; ++r) {
                // Read before the cell is marked, so that the count below judges the symbols that
                // landed.
                const int old = reeldim[i][r];
                mark_cell(i, r, s);
                if (old == games::R_0B) c = 5;
                else if (c < 5 && (old == s || old == games::R_0W)) ++c;
            }
            --CbStr.sym_su;
            // A bonus symbol sets c to 5 and refuses the try, as do two cells that already showed
            // s or a wild; a single such cell is accepted. The refused flag also stops further
            // reels from being drawn.
            if (c >= 2) {
                CbStr.next_sw = false;
                refused = true;
            }
        });
}
