#include "games/g01/g01_cbox.h"

#include "engine/random.h"
#include "games/g01/g01_def.h"
#include "session/pub_static.h"

namespace {

// The event by the raw amount, kinds 1-3; in free spins a band is reached
// when either the target or the bank reaches it.
constexpr games::EventRow kEvents{
    .draws = true, .bands = {2000, 1500, 1000, 600, 300}, .converted = false, .kinds = {{{0, 1, 3}}}};

}  // namespace

g01_cbox::g01_cbox() : GameBuilder(G01PARA::ROW, games::CboxParams{}) {
    set_event_choice({kEvents, games::with_bank(kEvents)});
}

void g01_cbox::Cbox_EventRewrite() {
    const int rows = G01PARA::V_SU;
    const int s = symdim[engine::Random::Range(0, 11)];
    CbStr.sym_kind = s;
    switch (cbox.event1kind) {
    case 1: {
        const int n = engine::Random::Range(1, 5);
        for (int i = 0; i < n; ++i) mark_reel(i, s);
        break;
    }
    case 2: {
        const int m = engine::Random::Range(3, 13);
        for (int j = 0; j < rows; ++j) {
            wild_str[0][j].stat = true;
            wild_str[0][j].reelkind = reelattr[0][j];
            if (reelattr[0][j] == games::R_0B) {
                CbStr.next_sw = false;
                return;
            }
        }
        mark_random_cells(m, 1, 4, s);
        break;
    }
    case 3:
        for (int i = 1; i <= 3; ++i) mark_reel(i, s);
        break;
    default:
        break;
    }
}

games::TryReach g01_cbox::try_reach() const {
    // The rewrites lay one symbol (0-9 or the wild): on reels 0 to 3 (kind
    // 1), on cells of reels 1 to 4 (kind 2), on reels 1 to 3 (kind 3).
    games::TryReach r;
    if (!cbox.event1sw) return r;
    constexpr unsigned any = games::TryReach::ANY_LINE_SYMBOL;
    switch (cbox.event1kind) {
    case 1: r.writes_on_reels(0, 3, any); break;
    case 2: r.writes_on_reels(1, 4, any); break;
    case 3: r.writes_on_reels(1, 3, any); break;
    default: break;
    }
    return r;
}

void g01_cbox::Cbox_YegoSet() {
    cbox.yegonum = 0;
    if (cbox.event1sw) {
        cbox.yegonum = cbox.event1kind;
    } else {
        const bool teaser = pub_static::playstr.freespinsw ? engine::Random::Range(0, 4) == 1
                                                           : engine::Random::Range(0, 15) == 6;
        if (!teaser) return;
        cbox.yegonum = engine::Random::Range(1, 4);
    }
    if (G_DEF && G_DEF->YEGOF) G_DEF->YEGOF->StartSet();
}
