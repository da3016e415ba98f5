/*
 * Adds the game's wild events and its preview choice to the shared builder. Cbox_EventRewrite
 * picks the kind and marks the wild cells or reels, CboxEventSet and Cbox_GiveUp clear the kind
 * when no event stands, and Cbox_YegoSet reads that kind to choose and start the preview.
 */
#include "games/g15/g15_cbox.h"

#include <algorithm>

#include "engine/random.h"
#include "games/common/show_helpers.h"
#include "games/g15/g15_def.h"
#include "games/g15/g15_yego.h"
#include "session/pub_static.h"

namespace {

// The base game's wild cells by band (converted 1500 always, then 9, 8, 7
// and 6 in 10 from 1000, 500, 200 and 100); the try sets the kind.
constexpr games::EventChoice kEvents{
    .base = {.draws = true, .bands = {1500, 1000, 500, 200, 100}, .kinds = {{{0, g15_cbox::kWildCells, g15_cbox::kWildCells}}}},
    .free = {.kinds = {{{0, -1, -1}}}},
};

games::SearchPolicy g15_policy() {
    games::SearchPolicy p = games::first_series_g13_policy();
    // Its wild reels and cells lay wilds only, on the stops drawn.
    p.window_adds_no_bonus = true;
    p.free_spin_rule = games::FreeSpinRule::last_or_big_point;
    p.give_up = games::GiveUpRule::retrigger;
    p.free_event_rows_pay_nothing = true;
    return p;
}

}  // namespace

g15_cbox::g15_cbox() : GameBuilder(G15PARA::ROW, g15_policy()) { set_event_choice(kEvents); }

int g15_cbox::PreviewGrade(int amount) {
    // The bounds are tested from the top down: 49 gives 0, 50 gives 1, 9999 gives 3 and 10000
    // gives 4.
    if (amount > 9999) return 4;
    if (amount >= 3000) return 3;
    if (amount >= 300) return 2;
    if (amount >= 50) return 1;
    return 0;
}

void g15_cbox::CboxEventSet() {
    GameBuilder::CboxEventSet();
    // Cbox_YegoSet tests event1kind without looking at event1sw, so a kind left over here would
    // bring a preview for no event.
    if (!cbox.event1sw) cbox.event1kind = -1;
}

void g15_cbox::Cbox_EventRewrite() {
    const bool free = pub_static::playstr.freespinsw;
    cbox.event1kind = free ? games::shows::from_to(1, 3) : kWildCells;
    CbStr.sym_kind = games::R_0W;
    if (free)
        mark_random_reels(cbox.event1kind, 0, G15PARA::H_SU - 1, games::R_0W);
    else
        mark_random_cells(games::shows::from_to(3, 9), 0, G15PARA::H_SU - 1, games::R_0W);
}

bool g15_cbox::Cbox_GiveUp() {
    const bool go_on = GameBuilder::Cbox_GiveUp();
    cbox.event1kind = -1;
    return go_on;
}

// Later rules override earlier ones. A bank of 250 and a win of 3200 grade 1 and 3, so yegonum is
// 3, yet a wild cell event still turns it into 1 one time in five, and a free spin with wild reels
// does so every time.
void g15_cbox::Cbox_YegoSet() {
    cbox.yegonum = 0;
    if (engine::Random::Range(0, 15) == 6) cbox.yegonum = 1;
    const int grade = std::max(PreviewGrade(pub_static::freestr.jumsu), PreviewGrade(cbox.GetJumsu + cbox.AddJumsu));
    if (grade > 0) cbox.yegonum = grade;
    if (cbox.event1kind == kWildCells && engine::Random::Range(0, 5) == 3) cbox.yegonum = 1;
    if (pub_static::playstr.freespinsw && cbox.event1kind > 0) cbox.yegonum = 1;
    if (cbox.yegonum == 0) return;
    if (auto y = sibling<g15_yego>()) y->StartSet();
}
