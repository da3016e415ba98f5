#include "games/t19/t19_cbox.h"

#include "games/common/show_helpers.h"
#include "session/pub_static.h"

namespace {

using games::shows::from_to;

// An event stands always from 3000, from 1500, 700, 300 and 200 by one
// entry of the chance tables (9, 8, 7 and 6 in 10); above 10000 it is the
// island pick, else either evenly. None in free spins.
constexpr games::EventChoice kEvents{
    .base = {.draws = true,
             .bands = {3000, 1500, 700, 300, 200},
             .kinds = {{{.from = 10001, .first = T19EVENT::ISLAND, .last = T19EVENT::ISLAND},
                        {.from = 0, .first = T19EVENT::BATTLE, .last = T19EVENT::ISLAND}}}},
};

games::SearchPolicy t19_policy() {
    games::SearchPolicy p = games::second_series_t17_policy();
    // Its free-spin wilds and events lay wilds only, on the stops drawn.
    p.window_adds_no_bonus = true;
    p.sizes_award = true;
    p.retrigger_sizes_award = true;
    // Every free-spin try: 3 to 12 wild cells, none on a strip wild, and
    // three bonus symbols on the strip only for a retrigger.
    p.free_spin_wilds = {.min = 3, .max = 12, .refuse_strip_wild = true};
    p.free_spin_bonus_guard = true;
    return p;
}

}  // namespace

t19_cbox::t19_cbox() : GameBuilder(T19PARA::ROW, t19_policy()) { set_event_choice(kEvents); }

void t19_cbox::CboxEventSet() {
    cbox.bonusjum = 0;
    GameBuilder::CboxEventSet();
    if (!cbox.event1sw) return;
    // The event pays the whole amount; the lines pay nothing. (A drop at
    // try 9000 or in the bounded path gives it back to the lines.)
    cbox.bonusjum = cbox.GetJumsu;
    cbox.GetJumsu = 0;
}

int t19_cbox::PreviewLevel(int a, int b) {
    if (a > 4999 || b > 4999) return 4;
    if (a > 1999 || b > 1999) return 3;
    if (a > 199 || b > 199) return 2;
    return from_to(0, a <= 0 ? 14 : 2) == 1 ? 1 : 0;
}

void t19_cbox::Cbox_YegoSet() {
    cbox.yegonum = 0;
    if (pub_static::playstr.freespinsw) return;
    const int level = PreviewLevel(cbox.GetJumsu + cbox.AddJumsu, cbox.bonusjum);
    if (level == 0) return;
    cbox.yegonum = level;
    StartPreview();
}
