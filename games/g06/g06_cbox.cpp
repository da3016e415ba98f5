#include "games/g06/g06_cbox.h"

#include <algorithm>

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

}  // namespace

g06_cbox::g06_cbox() : GameBuilder(G06PARA::ROW, g06_policy()) {}

int g06_cbox::EventKindFor(bool free, int target, int bank) {
    if ((free && bank >= 10000) || target >= 10000) return engine::Random::Range(3, 5);
    if ((free && bank >= 3000) || target >= 3000) return engine::Random::Range(1, 4);
    return engine::Random::Range(1, 3);
}

void g06_cbox::CboxEventSet() {
    GameBuilder::CboxEventSet();
    if (cbox.freespin) return;
    const bool free = pub_static::playstr.freespinsw;
    const int target = cbox.GetJumsu;
    const int bank = pub_static::freestr.jumsu;
    if (!(target > 0 || (free && pub_static::freestr.win_sw))) return;
    // In free spins a band is reached when either the target or the bank
    // reaches it.
    const int amount = free ? std::max(target, bank) : target;
    bool event = false;
    if (amount >= threshold(1500))
        event = true;
    else if (amount >= threshold(1000))
        event = eventdim1[engine::Random::Range(0, 10)];
    else if (amount >= threshold(500))
        event = eventdim2[engine::Random::Range(0, 10)];
    else if (amount >= threshold(200))
        event = eventdim3[engine::Random::Range(0, 10)];
    else if (amount >= threshold(100))
        event = eventdim4[engine::Random::Range(0, 10)];
    if (!event) return;
    cbox.event1sw = true;
    cbox.event1kind = EventKindFor(free, target, bank);
}

void g06_cbox::mark(int i, int j, int kind) {
    wild_str[i][j].stat = true;
    wild_str[i][j].reelkind = kind;
    reeldim[i][j] = kind;
}

// n distinct cells anywhere in the window.
void g06_cbox::mark_cells(int n, int kind) {
    CbStr.sym_su = n;
    while (CbStr.sym_su > 0) {
        const int i = engine::Random::Range(0, G06PARA::H_SU);
        const int j = engine::Random::Range(0, G06PARA::V_SU);
        if (wild_str[i][j].stat) continue;
        mark(i, j, kind);
        --CbStr.sym_su;
    }
}

// n distinct whole reels among reels first-4.
void g06_cbox::mark_reels(int n, int first, int kind) {
    CbStr.sym_su = n;
    while (CbStr.sym_su > 0) {
        const int i = engine::Random::Range(first, G06PARA::H_SU);
        if (wild_str[i][0].stat) continue;
        for (int j = 0; j < G06PARA::V_SU; ++j) mark(i, j, kind);
        --CbStr.sym_su;
    }
}

void g06_cbox::Cbox_EventRewrite() {
    const int s = symdim[engine::Random::Range(0, 11)];
    cbox.evsymbol_kind1 = s;
    CbStr.sym_kind = s;
    switch (cbox.event1kind) {
    case 1: mark_cells(engine::Random::Range(1, 16), s); break;
    case 2: mark_cells(engine::Random::Range(6, 16), s); break;
    case 3: mark_reels(engine::Random::Range(1, 6), 0, s); break;
    case 4:
        for (int j = 0; j < G06PARA::V_SU; ++j) mark(0, j, s);
        mark_reels(engine::Random::Range(1, 5), 1, s);
        break;
    default: break;
    }
}

void g06_cbox::Cbox_YegoSet() {
    cbox.yegonum = cbox.event1sw ? 1 : 0;
    if (cbox.event1sw && G_DEF && G_DEF->YEGOF) G_DEF->YEGOF->StartSet();
}
