#include "games/t11/t11_cbox.h"

#include <algorithm>

#include "engine/random.h"
#include "session/pub_static.h"

namespace {

using games::R_0W;
using games::REEL_COUNT;

games::SearchPolicy t11_policy() {
    games::SearchPolicy p = games::second_series_t07_policy();
    // Its overlay and events lay wilds or a reel of one of symbols 0 to 10,
    // on the stops drawn: never a bonus symbol.
    p.window_adds_no_bonus = true;
    // Every free-spin try passes through the wild growth; a drawn window
    // with three bonus symbols and no retrigger is refused (a grown wild may
    // cover one).
    p.free_spin_overlay = true;
    p.free_spin_bonus_guard = true;
    p.event_overlay_kind = 0;
    return p;
}

// The base game's event by the amount: always from 1500, from 1000, 500, 200
// and 100 by the shared chance tables; the reel fill or the wild block,
// each one in two.
constexpr games::EventChoice kEvents{
    .base = {.draws = true, .bands = {1500, 1000, 500, 200, 100}, .kinds = {{{0, 1, 2}}}},
};

}  // namespace

t11_cbox::t11_cbox() : GameBuilder(T11PARA::ROW, t11_policy()) { set_event_choice(kEvents); }

void t11_cbox::MarkWildBlock(int a, int b) {
    wild_str[a][b].act = true;
    mark_wild_block(a, b, kRows);
}

void t11_cbox::GrowWilds() {
    clear_overlay(true, 0);
    for (int i = 0; i < REEL_COUNT; ++i) {
        const int* reel = reeldim[i];
        const int j = int(std::find(reel, reel + kRows, R_0W) - reel);
        if (j >= kRows) continue;
        wild_str[i][j].stat = true;
        wild_str[i][j].act = true;
        for (int r : {j - 1, j + 1})
            if (r >= 0 && r < kRows) mark_cell(i, r, R_0W);
    }
}

void t11_cbox::NoteRecord() {
    if (!pub_static::playstr.freespinsw) return;
    for (const auto& reel : wild_str)
        for (const WILD_STR& c : reel)
            if (c.stat && c.reelkind == R_0W) {
                record.event = T11EVENT::WILD_GROWTH;
                return;
            }
}

void t11_cbox::Cbox_FreeSpinOverlay() {
    GrowWilds();
}

void t11_cbox::Cbox_EventRewrite() {
    // (The try's overlay is cleared to kind 0: the policy's event_overlay_kind.)
    if (cbox.event1kind == T11EVENT::REEL_FILL) {
        const int s = symdim[engine::Random::Range(0, 11)];
        mark_random_reels(engine::Random::Range(2, 6), 0, REEL_COUNT - 1, s);
    } else {
        // (The centre's reel is drawn before its row: as two arguments of
        // one call their order would be the compiler's.)
        const int reel = engine::Random::Range(0, REEL_COUNT);
        const int row = engine::Random::Range(0, kRows);
        MarkWildBlock(reel, row);
    }
}

void t11_cbox::Cbox_YegoSet() {
    cbox.yegonum = cbox.event1sw && cbox.event1kind == T11EVENT::REEL_FILL ? 1 : 0;
    if (cbox.yegonum) StartPreview();
}
