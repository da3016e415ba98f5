#include "games/t18/t18_cbox.h"

#include "games/common/show_helpers.h"
#include "games/t18/t18_shows.h"
#include "session/pub_static.h"

namespace {

using games::R_0W;
using games::shows::from_to;

constexpr int kRows = 4;
constexpr int kFirstWildReel = 1;
constexpr int kLastWildReel = 3;

// From C(1500) always, from C(1000), C(500), C(200) and C(30) by the chance
// tables 9, 8, 7 and 6 in 10; from 500 points (never converted) the punch
// may be drawn too. Every free spin drops stones without a draw.
constexpr games::EventRow kBaseEvents{
    .draws = true,
    .bands = {1500, 1000, 500, 200, 30},
    .kinds = {games::EventKinds{.from = 500, .first = T18EVENT::STONE_DROP, .last = T18EVENT::CAVEMAN_PUNCH},
              games::EventKinds{.from = 0, .first = T18EVENT::STONE_DROP, .last = T18EVENT::ROLLING_STONE}},
};
constexpr games::EventRow kFreeEvents{.draws = false, .kinds = {games::EventKinds{.first = T18EVENT::STONE_DROP}}};
constexpr games::EventChoice kEvents{.base = kBaseEvents, .free = kFreeEvents};

games::SearchPolicy t18_policy() {
    games::SearchPolicy p = games::second_series_t17_policy();
    p.award_bands[3] = 120;
    p.event_drop_try = 9000;
    return p;
}

}  // namespace

t18_cbox::t18_cbox() : GameBuilder(T18PARA::ROW, t18_policy()) { set_event_choice(kEvents); }

t18_event1* t18_cbox::shows() const { return sibling<t18_event1>().get(); }

void t18_cbox::Cbox_TryEvent() {
    const bool free = pub_static::playstr.freespinsw;
    if (!cbox.event1sw && !free) return;
    clear_overlay(true, 0);
    if (free) cbox.event1kind = T18EVENT::STONE_DROP;
    switch (cbox.event1kind) {
    case T18EVENT::STONE_DROP:
        mark_random_cells(from_to(free ? 1 : 4, 12), kFirstWildReel, kLastWildReel, R_0W);
        break;
    case T18EVENT::ROLLING_STONE:
        rolling_stone();
        break;
    case T18EVENT::CAVEMAN_PUNCH:
        for (int i = kFirstWildReel; i <= kLastWildReel; ++i) mark_reel(i, R_0W);
        break;
    default:
        break;
    }
    // The bonus guard reads the faces as drawn: a covered bonus symbol
    // still counts.
    if (!cbox.freespin) Cbox_EventGuard();
}

games::TryReach t18_cbox::try_reach() const {
    // Every event lays wilds on the middle reels; without one the window
    // stays as the strips show it.
    games::TryReach r;
    if (cbox.event1sw || pub_static::playstr.freespinsw) r.wild_on_reels(kFirstWildReel, kLastWildReel);
    return r;
}

void t18_cbox::rolling_stone() {
    bool any = false;
    for (int i = kFirstWildReel; i <= kLastWildReel; ++i) {
        bool whole = true;
        for (int j = 0; j < kRows; ++j) {
            if (from_to(0, 1) == 1) {
                mark_cell(i, j, R_0W);
                any = true;
            } else {
                whole = false;
            }
        }
        if (!whole) break;
    }
    if (!any) CbStr.next_sw = false;
}

void t18_cbox::Cbox_YegoSet() {
    cbox.yegonum = 0;
    // Every event cell waits for its flying wild.
    for (auto& reel : wild_str)
        for (auto& cell : reel) cell.act = cell.stat;
    if (t18_event1* s = shows()) s->SetEvent01();
}
