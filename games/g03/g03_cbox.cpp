#include "games/g03/g03_cbox.h"

#include "engine/random.h"
#include "games/g03/g03_def.h"
#include "session/pub_static.h"

namespace {

// Converted award bands, sized awards; the base-game target always comes
// from the spin answer (no pre-reveal value).
games::SearchPolicy g03_policy() {
    games::SearchPolicy p;
    p.convert_thresholds = true;
    p.award_bands = {1500, 700, 300, 100};
    p.sizes_award = true;
    p.check_award_room = true;
    return p;
}

// Kind 2 (the wild reels) one time in four.
constexpr int kKinds[4] = {1, 2, 1, 1};

// In free spins a band is reached when either the target or the bank
// reaches it.
constexpr games::EventRow kEvents{.draws = true, .bands = {1500, 1000, 500, 200, 100}, .kind_table = kKinds};

}  // namespace

g03_cbox::g03_cbox() : GameBuilder(G03PARA::ROW, g03_policy()) {
    set_event_choice({kEvents, games::with_bank(kEvents)});
}

void g03_cbox::Cbox_TryFilled() { cbox.evsymbol_kind1 = -1; }

void g03_cbox::Cbox_EventRewrite() {
    const int rows = G03PARA::V_SU;
    if (cbox.event1kind == 2) {
        cbox.evsymbol_kind1 = games::R_0W;
        const bool reel0 = engine::Random::Range(0, 2) == 1;
        CbStr.sym_su = reel0 ? 1 : 0;
        for (int j = 0; j < rows; ++j) {
            wild_str[4][j].stat = true;
            reeldim[4][j] = games::R_0W;
            if (!reel0) continue;
            wild_str[0][j].stat = true;
            reeldim[0][j] = games::R_0W;
        }
        return;
    }
    const int m = engine::Random::Range(0, 4);
    cbox.evsymbol_kind1 = m;
    const int s = engine::Random::Range(m, 11);
    CbStr.sym_kind = s;
    cbox.evsymbol_kind2 = s;
    mark_reel(0, s);
    mark_random_cells(engine::Random::Range(3, 13), 1, 4, s);
}

void g03_cbox::Cbox_YegoSet() {
    cbox.yegonum = 0;
    if (cbox.event1sw) {
        cbox.yegonum = cbox.event1kind == 1 ? 2 : 3;
    } else if (pub_static::playstr.freespinsw) {
        const int r = engine::Random::Range(0, 15);
        cbox.yegonum = (r == 1 || r == 7) ? 1 : r == 3 ? 2 : 0;
    } else {
        const int r = engine::Random::Range(0, 30);
        cbox.yegonum = (r == 1 || r == 11 || r == 21) ? 1 : (r == 14 || r == 29) ? 2 : 0;
    }
    if (cbox.yegonum > 0 && G_DEF && G_DEF->YEGOF) G_DEF->YEGOF->StartSet();
}
