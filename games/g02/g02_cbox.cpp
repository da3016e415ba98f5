#include "games/g02/g02_cbox.h"

#include <algorithm>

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

}  // namespace

g02_cbox::g02_cbox() : GameBuilder(G02PARA::ROW, g02_policy()) {}

void g02_cbox::CboxEventSet() {
    GameBuilder::CboxEventSet();
    CbStr.sym_kind = -1;
    if (cbox.freespin) return;
    const auto& fs = pub_static::freestr;
    const int target = cbox.GetJumsu;
    if (target <= 0 && !fs.win_sw) return;
    int amount = target;
    bool event = false;
    if (!pub_static::playstr.freespinsw) {
        event = event_by_band(amount, {2000, 1500, 1000, 600, 300});
    } else {
        // The first band that the bank or the spin's target reaches.
        amount = std::max(fs.jumsu, target);
        const auto c = [](int v) { return pub_static::ConvertJumsu(v); };
        event = event_by_band(amount, {c(1500), c(1000), c(500), c(200), c(100)});
    }
    if (!event) return;
    // Larger amounts open the larger animals: kinds 1-2, 1-3 or 1-4.
    const int m = amount > 4999 ? 5 : amount >= 2000 ? 4 : 3;
    cbox.event1sw = true;
    cbox.event1kind = engine::Random::Range(1, m);
}

void g02_cbox::mark(int i, int j) {
    wild_str[i][j].stat = true;
    wild_str[i][j].reelkind = games::R_0W;
    reeldim[i][j] = games::R_0W;
}

void g02_cbox::turn_symbol(int first, int last) {
    const int s = engine::Random::Range(first, last);
    CbStr.sym_kind = s;
    CbStr.sym_su = 0;
    for (int i = 0; i < games::REEL_COUNT; ++i)
        for (int j = 0; j < G02PARA::V_SU; ++j)
            if (reeldim[i][j] == s) {
                mark(i, j);
                ++CbStr.sym_su;
            }
    if (CbStr.sym_su < 4) CbStr.next_sw = false;
}

void g02_cbox::scatter_cells() {
    CbStr.sym_su = engine::Random::Range(4, 16);
    while (CbStr.sym_su > 0) {
        const int i = engine::Random::Range(0, 5);
        const int j = engine::Random::Range(0, 3);
        if (wild_str[i][j].stat) continue;
        if (reelattr[i][j] == games::R_0W) {
            // A wild of the strip is not marked over: the try is rejected.
            CbStr.next_sw = false;
            return;
        }
        mark(i, j);
        --CbStr.sym_su;
    }
}

void g02_cbox::whole_reels() {
    CbStr.sym_su = engine::Random::Range(2, 6);
    while (CbStr.sym_su > 0) {
        const int i = engine::Random::Range(0, 5);
        if (wild_str[i][0].stat) continue;
        for (int j = 0; j < G02PARA::V_SU; ++j)
            if (reelattr[i][j] == games::R_0W) {
                CbStr.next_sw = false;
                return;
            }
        for (int j = 0; j < G02PARA::V_SU; ++j) mark(i, j);
        --CbStr.sym_su;
    }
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
