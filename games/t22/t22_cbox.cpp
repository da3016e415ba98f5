#include "games/t22/t22_cbox.h"

#include "games/common/show_helpers.h"
#include "session/pub_static.h"

namespace {

using games::shows::from_to;

// The bands of the event's draw: always from 1500, by the chance tables
// from 1000, 500, 200 and 100. The draw decides only whether the wheel may
// come; from 100 up a spin without it has the big wild event all the same.
constexpr games::EventChoice kEvents{
    .base = {.draws = true, .bands = {1500, 1000, 500, 200, 100}},
};

games::SearchPolicy t22_policy() {
    games::SearchPolicy p = games::second_series_t17_policy();
    // Its fairy cells and wild reels lay wilds only, on the stops drawn.
    p.window_adds_no_bonus = true;
    // Awards and retriggers of 3 to 5 bonus symbols by their amount.
    p.sizes_award = true;
    p.retrigger_sizes_award = true;
    // Every free-spin try places 1 to 12 fairy wilds; a drawn window with
    // three bonus symbols and no retrigger is refused (a wild may cover one).
    p.free_spin_wilds = {.min = 1, .max = t22_cbox::kMaxFairyCells, .refuse_strip_wild = false};
    p.free_spin_bonus_guard = true;
    return p;
}

}  // namespace

t22_cbox::t22_cbox() : GameBuilder(T22PARA::ROW, t22_policy()) { set_event_choice(kEvents); }

void t22_cbox::CboxEventSet() {
    cbox.evsymbol_kind1 = cbox.evsymbol_kind2 = cbox.evsymbol_kind3 = -1;
    cbox.event1kind = 0;
    cbox.event1sw = false;
    clear_overlay(false);
    if (cbox.freespin || pub_static::playstr.freespinsw) return;
    const int w = cbox.GetJumsu;
    draw_event_choice();
    if (cbox.event1sw) {
        cbox.event1kind = w >= threshold(200) && from_to(0, 1) == 1 ? T22EVENT::WHEEL : T22EVENT::BIG_WILD;
    } else if (w >= threshold(100)) {
        cbox.event1sw = true;
        cbox.event1kind = T22EVENT::BIG_WILD;
    } else if (w > 0 ? from_to(0, 2) == 1 : from_to(0, 5) == 2) {
        // Now and then a small win or none shows the big wilds too.
        cbox.event1sw = true;
        cbox.event1kind = T22EVENT::BIG_WILD;
    }
    if (cbox.event1kind != T22EVENT::WHEEL) return;
    // The wheel pays the whole amount; the lines pay nothing.
    cbox.bonusjum = w;
    cbox.GetJumsu = 0;
}

games::TryReach t22_cbox::try_reach() const {
    // The strips show no wild: only the big wild reels and the fairy cells
    // lay them, on any reel. The wheel leaves the window as the strips show it.
    games::TryReach r;
    if ((cbox.event1sw && cbox.event1kind == T22EVENT::BIG_WILD) || pub_static::playstr.freespinsw)
        r.wild_on_reels(0, games::REEL_COUNT - 1);
    return r;
}

void t22_cbox::Cbox_EventRewrite() {
    if (cbox.event1kind == T22EVENT::BIG_WILD)
        mark_random_reels(from_to(1, kMaxWildReels), 0, games::REEL_COUNT - 1, games::R_0W);
}
