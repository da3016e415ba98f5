#include "games/t12/t12_cbox.h"

#include <algorithm>

#include "games/common/show_helpers.h"
#include "session/pub_static.h"

namespace {

using games::shows::from_to;

games::SearchPolicy t12_policy() {
    games::SearchPolicy p = games::second_series_t07_policy();
    // Its events lay wilds only, on the stops drawn.
    p.window_adds_no_bonus = true;
    // Every free-spin try carries an event, judged by the plain free-spin
    // cases; more free spins within them carry no line win.
    p.free_spin_event_every_try = true;
    p.free_spin_event_rows = false;
    p.retrigger_without_line_win = true;
    p.event_overlay_kind = 0;
    return p;
}

// The base game's event: always from 1500, from 1000, 500, 200 and 25 by the
// shared chance tables, of kind 1 to 3; a free spin draws its kind per try.
constexpr games::EventChoice kEvents{
    .base = {.draws = true, .bands = {1500, 1000, 500, 200, 25}, .kinds = {{{0, 1, 3}}}},
};

bool free_spins() { return pub_static::playstr.freespinsw; }

// The multiplier event's largest factor.
constexpr int kMostMultiplier = 10;

}  // namespace

t12_cbox::t12_cbox() : GameBuilder(T12PARA::ROW, t12_policy()) { set_event_choice(kEvents); }

void t12_cbox::CboxEventSet() {
    GameBuilder::CboxEventSet();
    pub_static::playstr.ev_mul = 1;
}

void t12_cbox::Cbox_TryFilled() {
    // No multiplier unless this try's event draws one.
    pub_static::playstr.ev_mul = 1;
}

void t12_cbox::Cbox_EventRewrite() {
    if (free_spins()) cbox.event1kind = from_to(1, 2);
    switch (cbox.event1kind) {
    case T12EVENT::RANDOM_WILDS: mark_random_cells(from_to(1, 12), 2, 4, games::R_0W); break;
    case T12EVENT::MULTIPLIER: pub_static::playstr.ev_mul = from_to(2, kMostMultiplier); break;
    default: mark_random_reels(from_to(1, 3), 2, 4, games::R_0W); break;
    }
}

void t12_cbox::Cbox_EventGuard() {
    // A retrigger may show its bonus symbols; any other try refuses three
    // drawn ones, even under the event's wilds.
    if (!cbox.freespin) GameBuilder::Cbox_EventGuard();
}

int t12_cbox::line_win_multiplier() const { return pub_static::playstr.ev_mul; }

int t12_cbox::most_line_win_multiplier() const { return kMostMultiplier; }

games::TryReach t12_cbox::try_reach() const {
    games::TryReach r;
    // A try without an event is scored from its stops, with the multiplier
    // as it stands.
    if (!cbox.event1sw) {
        r.most_multiplier = std::max(1, pub_static::playstr.ev_mul);
        return r;
    }
    // Every event but the multiplier lays wilds on reels 2-4 (a free spin
    // draws its kind on every try).
    if (free_spins() || cbox.event1kind != T12EVENT::MULTIPLIER) r.wild_on_reels(2, 4);
    r.most_multiplier = free_spins() || cbox.event1kind == T12EVENT::MULTIPLIER ? kMostMultiplier : 1;
    return r;
}

void t12_cbox::Cbox_YegoSet() {
    auto& ps = pub_static::playstr;
    if (fell_back()) ps.ev_mul = 1;
    // A free spin without win still shows a small multiplier.
    if (free_spins() && cbox.GetJumsu == 0) ps.ev_mul = from_to(2, 4);
    cbox.yegonum = cbox.event1sw ? 2 : 0;
    if (cbox.yegonum) StartPreview();
}
