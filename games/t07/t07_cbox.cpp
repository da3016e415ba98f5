#include "games/t07/t07_cbox.h"

#include "engine/random.h"
#include "games/common/show_helpers.h"

namespace {

using games::shows::from_to;

constexpr int kRows = 4;

// From C(1500) always, from C(1000), C(500), C(200) and C(100) by the
// chance tables 9, 8, 7 and 6 in 10; in free spins the bank counts too.
// The kind is drawn by the rewrite on every try.
constexpr games::EventRow kBaseEvents{.draws = true, .bands = {1500, 1000, 500, 200, 100}};
constexpr games::EventChoice kEvents{.base = kBaseEvents, .free = games::with_bank(kBaseEvents)};

}  // namespace

t07_cbox::t07_cbox() : GameBuilder(T07PARA::ROW, games::second_series_t07_policy()) { set_event_choice(kEvents); }

void t07_cbox::Cbox_EventRewrite() {
    cbox.event1kind = from_to(T07EVENT::RANDOM_WILD, T07EVENT::REEL_WILD);
    switch (cbox.event1kind) {
    case T07EVENT::REEL_WILD:
        mark_random_reels(from_to(1, 5), 0, games::REEL_COUNT - 1, games::R_0W);
        break;
    case T07EVENT::SYMBOL_WILD:
        symbol_wild();
        break;
    default:
        random_wild();
        break;
    }
}

void t07_cbox::symbol_wild() {
    const int s = symdim[from_to(0, 9)];
    cbox.evsymbol_kind1 = s;
    bool found = false;
    for (int i = 0; i < games::REEL_COUNT; ++i)
        for (int j = 0; j < kRows; ++j)
            if (reeldim[i][j] == s) {
                mark_cell(i, j, games::R_0W);
                found = true;
            }
    if (!found) CbStr.next_sw = false;
}

void t07_cbox::random_wild() {
    // Bonus symbols may be overwritten; a cell that already shows a wild
    // refuses the try.
    CbStr.sym_su = engine::Random::Range(4, 17);
    if (!mark_random_wilds(CbStr.sym_su, 0, games::REEL_COUNT - 1, kRows, &reeldim)) CbStr.next_sw = false;
}
