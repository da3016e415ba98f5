#include "games/g02/g02_cbox.h"

#include "engine/random.h"
#include "games/g02/g02_def.h"
#include "session/pub_static.h"

namespace {

games::SearchPolicy g02_policy() {
    games::SearchPolicy p = games::first_series_policy();
    // An award asks for 3, 4 or 5 bonus symbols by its amount; a retrigger
    // keeps asking for 3.
    p.sizes_award = true;
    return p;
}

// Larger amounts open the larger animals: kinds 1-2, 1-3 or 1-4.
constexpr games::EventKindTable kKinds{{{5000, 1, 4}, {2000, 1, 3}, {0, 1, 2}}};

// The base game by the raw target; free spins by converted bands of the
// larger of the bank and the target.
constexpr games::EventChoice kEvents{
    .base = {.draws = true, .bands = {2000, 1500, 1000, 600, 300}, .converted = false, .kinds = kKinds},
    .free = {.draws = true, .bands = {1500, 1000, 500, 200, 100}, .bank_counts = true, .kinds = kKinds},
};

}  // namespace

g02_cbox::g02_cbox() : GameBuilder(G02PARA::ROW, g02_policy()) { set_event_choice(kEvents); }

void g02_cbox::CboxEventSet() {
    GameBuilder::CboxEventSet();
    // No event symbol until a rewrite draws one.
    CbStr.sym_kind = -1;
}

void g02_cbox::turn_symbol(int first, int last) {
    const int s = engine::Random::Range(first, last);
    CbStr.sym_kind = s;
    CbStr.sym_su = 0;
    for (int i = 0; i < games::REEL_COUNT; ++i)
        for (int j = 0; j < G02PARA::V_SU; ++j)
            if (reeldim[i][j] == s) {
                mark_cell(i, j, games::R_0W);
                ++CbStr.sym_su;
            }
    if (CbStr.sym_su < 4) CbStr.next_sw = false;
}

void g02_cbox::scatter_cells() {
    CbStr.sym_su = engine::Random::Range(4, 16);
    // A wild of the strip is not marked over: the try is rejected.
    if (!mark_random_wilds(CbStr.sym_su, 0, 4, 3, &reelattr)) CbStr.next_sw = false;
}

void g02_cbox::whole_reels() {
    CbStr.sym_su = engine::Random::Range(2, 6);
    bool refused = false;
    draw_unmarked_reels(
        0, 4, [&] { return CbStr.sym_su > 0 && !refused; },
        [&](int i) {
            for (int j = 0; j < G02PARA::V_SU; ++j)
                if (reelattr[i][j] == games::R_0W) {
                    CbStr.next_sw = false;
                    refused = true;
                    return;
                }
            for (int j = 0; j < G02PARA::V_SU; ++j) mark_cell(i, j, games::R_0W);
            --CbStr.sym_su;
        });
}

void g02_cbox::Cbox_EventRewrite() {
    switch (cbox.event1kind) {
    case 1: turn_symbol(0, 4); break;
    case 2: turn_symbol(4, 8); break;
    case 3: scatter_cells(); break;
    case 4: whole_reels(); break;
    default: break;
    }
}
