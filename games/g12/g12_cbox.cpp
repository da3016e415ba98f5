#include "games/g12/g12_cbox.h"

#include <algorithm>

#include "engine/random.h"
#include "games/g12/g12_def.h"
#include "session/pub_static.h"

namespace {

constexpr int kWildReels = 4;

// The base game draws kinds 1-4 by band; every try of a free spin carries
// the wild reels (the search sets event1sw on each).
constexpr games::EventChoice kEvents{
    .base = {.draws = true, .bands = {1500, 1000, 500, 200, 100}, .kinds = {{{0, 1, 4}}}},
    .free = {.kinds = {{{0, kWildReels, kWildReels}}}},
};

// Its wild reels and reels of one of symbols 0 to 10 are laid on the stops
// drawn: never a bonus symbol.
games::SearchPolicy g12_policy() {
    games::SearchPolicy p = games::first_series_later_policy();
    p.window_adds_no_bonus = true;
    return p;
}

}  // namespace

g12_cbox::g12_cbox() : GameBuilder(G12PARA::ROW, g12_policy()) {
    set_event_choice(kEvents);
}

int g12_cbox::PreviewGrade(int win) {
    if (win >= 5000) return 6;
    if (win >= 3000) return 5;
    if (win >= 1000) return 4;
    if (win >= 300) return 3;
    return 2;
}

void g12_cbox::Cbox_EventRewrite() {
    const int kind = pub_static::playstr.freespinsw ? kWildReels : cbox.event1kind;
    int s = games::R_0W;
    switch (kind) {
    case 1:
        s = engine::Random::Range(0, 11);
        mark_random_reels(engine::Random::Range(1, 5), 0, 4, s);
        break;
    case 2: {
        s = engine::Random::Range(0, 11);
        const int c = engine::Random::Range(0, G12PARA::H_SU);
        cbox.evsymbol_kind2 = c;
        for (int i = std::max(0, c - 1); i <= std::min(G12PARA::H_SU - 1, c + 1); ++i) mark_reel(i, s);
        break;
    }
    case 3: {
        s = engine::Random::Range(0, 11);
        const int n = engine::Random::Range(1, 5);
        for (int i = G12PARA::H_SU - 1; i >= G12PARA::H_SU - n; --i) mark_reel(i, s);
        break;
    }
    case kWildReels: mark_random_reels(engine::Random::Range(1, 5), 0, 4, games::R_0W); break;
    default: return;
    }
    cbox.evsymbol_kind1 = s;
}

void g12_cbox::Cbox_EventGuard() {
    // The wild reels (also every free spin's event) take any window.
    if (pub_static::playstr.freespinsw || cbox.event1kind == kWildReels) return;
    GameBuilder::Cbox_EventGuard();
}

void g12_cbox::Cbox_YegoSet() {
    cbox.yegonum = 0;
    if (cbox.event1sw)
        cbox.yegonum = PreviewGrade(cbox.GetJumsu + cbox.AddJumsu);
    else if (!pub_static::playstr.freespinsw && engine::Random::Range(0, 20) == 10)
        cbox.yegonum = 1;
    if (cbox.yegonum != 0 && G_DEF && G_DEF->YEGOF) G_DEF->YEGOF->StartSet();
}
