#include "games/g11/g11_cbox.h"

#include "engine/random.h"
#include "games/g11/g11_def.h"
#include "games/g11/g11_yego.h"
#include "session/pub_static.h"

namespace {

games::SearchPolicy g11_policy() {
    games::SearchPolicy p = games::first_series_later_policy();
    // The module draws its own event on every try, in free spins too.
    p.free_spin_event_every_try = false;
    // Its rows apply to the big meteor, drawn try by try.
    p.event_switched_by_tries = true;
    // The meteor and the pushes lay wilds only, over the strip's faces.
    p.window_adds_no_bonus = true;
    return p;
}

}  // namespace

g11_cbox::g11_cbox() : GameBuilder(G11PARA::ROW, g11_policy()) {}

int g11_cbox::push_group(int reel, int kind) const {
    const bool top = reeldim[reel][0] == games::R_0W;
    const bool bottom = reeldim[reel][G11PARA::V_SU - 1] == games::R_0W;
    if ((kind == 1 || kind == 3) && top && !bottom) return kPushDown;
    if ((kind == 2 || kind == 3) && bottom && !top) return kPushUp;
    return -1;
}

void g11_cbox::Cbox_TryEvent() {
    const bool free = pub_static::playstr.freespinsw;
    cbox.event1sw = false;
    cbox.event1kind = (free ? kFreeKinds : kBaseKinds)[engine::Random::Range(0, 10)];
    if (cbox.event1kind == 4 && cbox.GetJumsu <= kBigMeteorAbove) {
        // Too small an amount for the big meteor: no event in the base game,
        // a push in free spins.
        cbox.event1kind = free ? engine::Random::Range(1, 4) : 0;
    }
    const int kind = cbox.event1kind;
    if (kind == 0) return;
    if (kind != 4) {
        bool found = false;
        for (int i = 0; i < games::REEL_COUNT && !found; ++i) found = push_group(i, kind) >= 0;
        // No reel to push: the try has no event (the preview still shows the kind).
        if (!found) return;
    }

    cbox.event1sw = true;
    clear_overlay(true, 0);
    if (kind == 4)
        rewrite_big_meteor();
    else
        rewrite_pushes(kind);
    if (!cbox.freespin) {
        // Three bonus symbols under a rewrite would be a hidden award.
        CbStr.free_su_check = count_bonus(reelattr);
        if (CbStr.free_su_check >= 3) CbStr.next_sw = false;
    }
}

void g11_cbox::rewrite_big_meteor() {
    int left = engine::Random::Range(3, 16);
    int made = 0;
    draw_unmarked_cells(
        0, games::REEL_COUNT - 1, G11PARA::V_SU, [&] { return left > 0; },
        [&](int i, int r) {
            // A cell that already holds a wild uses up its draw (and stays
            // unmarked, to be drawn again).
            if (reeldim[i][r] != games::R_0W) {
                mark_cell(i, r, games::R_0W);
                ++made;
            }
            --left;
        });
    if (made <= 2) CbStr.next_sw = false;
}

void g11_cbox::rewrite_pushes(int kind) {
    for (int i = 0; i < games::REEL_COUNT; ++i) {
        const int group = push_group(i, kind);
        if (group < 0) continue;
        int steps = 0;
        for (int r = 0; r < G11PARA::V_SU; ++r) steps += reeldim[i][r] != games::R_0W;
        WILD_STR& cell = wild_str[i][0];
        cell.stat = true;
        cell.group = group;
        cell.reelkind += steps;
        for (int r = 0; r < G11PARA::V_SU; ++r) reeldim[i][r] = games::R_0W;
    }
}

bool g11_cbox::event_rows_apply() const { return big_meteor(); }

unsigned g11_cbox::rows_tries_may_take() const {
    return cbox.GetJumsu > kBigMeteorAbove ? PLAIN_ROWS | EVENT_ROWS : PLAIN_ROWS;
}

bool g11_cbox::Cbox_Accept(int T, int h) {
    if (cbox.freespin || !pub_static::playstr.freespinsw || !big_meteor())
        return GameBuilder::Cbox_Accept(T, h);
    // The big meteor in free spins comes only on the spin that pays the bank
    // out: any line win up to the amount; on the big-point spin the rest goes
    // back to the bank, on the last spin it is the extra win.
    const bool last = last_free_spin();
    if (last && !pub_static::ADDWIN_USE) return h == T;
    if (h < 1 || h > T) return false;
    cbox.GetJumsu = h;
    if (last) {
        cbox.AddJumsu = T - h;
    } else {
        pub_static::freestr.jumsu = T - h;
        cbox.AddJumsu = 0;
    }
    return true;
}

void g11_cbox::Cbox_YegoSet() {
    // No preview holds the reels; the meteor preview plays on every spin.
    cbox.yegonum = 0;
    if (G_DEF && G_DEF->YEGOF) G_DEF->as<g11_yego>()->StartSet(cbox.event1kind);
}
