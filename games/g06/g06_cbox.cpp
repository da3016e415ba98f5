/*
 * Sets game g06's search policy and event choice, then rewrites the window for the chosen event
 * and starts the preview. The symbol drawn in the rewrite goes into cbox.evsymbol_kind1, where the
 * event show reads it.
 */
#include "games/g06/g06_cbox.h"

#include "engine/random.h"
#include "games/g06/g06_def.h"
#include "session/pub_static.h"

namespace {

games::SearchPolicy g06_policy() {
    games::SearchPolicy p = games::first_series_policy();
    p.convert_thresholds = true;
    p.award_bands = {1500, 700, 300, 100};
    p.sizes_award = true;
    p.preview_target = true;
    p.check_award_room = true;
    return p;
}

// In free spins a band is reached when either the target or the bank
// reaches it, and so is a kind's amount.
constexpr games::EventRow kRow{.draws = true,
                               .bands = {1500, 1000, 500, 200, 100},
                               .kinds = {{{10000, 3, 4}, {3000, 1, 3}, {0, 1, 2}}}};

}  // namespace

const games::EventChoice g06_cbox::kEvents{kRow, games::with_bank(kRow)};

g06_cbox::g06_cbox() : GameBuilder(G06PARA::ROW, g06_policy()) { set_event_choice(kEvents); }

// Range excludes its upper bound: event 1 marks 1-15 cells, event 2 marks 6-15, event 3 marks 1-5
// reels, and event 4 marks reel 0 plus 1-4 of the others. The show of event 4 relies on reel 0
// being marked.
void g06_cbox::Cbox_EventRewrite() {
    const int s = symdim[engine::Random::Range(0, 11)];
    cbox.evsymbol_kind1 = s;
    CbStr.sym_kind = s;
    switch (cbox.event1kind) {
    case 1: mark_random_cells(engine::Random::Range(1, 16), 0, 4, s); break;
    case 2: mark_random_cells(engine::Random::Range(6, 16), 0, 4, s); break;
    case 3: mark_random_reels(engine::Random::Range(1, 6), 0, 4, s); break;
    case 4:
        mark_reel(0, s);
        mark_random_reels(engine::Random::Range(1, 5), 1, 4, s);
        break;
    default: break;
    }
}

void g06_cbox::Cbox_YegoSet() {
    cbox.yegonum = cbox.event1sw ? 1 : 0;
    if (cbox.event1sw && G_DEF && G_DEF->YEGOF) G_DEF->YEGOF->StartSet();
}
