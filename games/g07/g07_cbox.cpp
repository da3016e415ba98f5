#include "games/g07/g07_cbox.h"

#include "games/common/show_helpers.h"
#include "games/g07/g07_def.h"
#include "session/pub_static.h"

namespace {

using games::shows::from_to;

// The later first-series search, with g07's differences: awards are always
// three bonus symbols, and in free spins no event is laid on every try (the
// trigger decides per try) while an event spin follows the event rows of the
// acceptance rule.
games::SearchPolicy g07_policy() {
    games::SearchPolicy p = games::first_series_later_policy();
    p.sizes_award = false;
    p.free_spin_event_every_try = false;
    p.free_spin_event_rows = true;
    // The event comes on a try whose reel 0 shows the balloon symbol.
    p.event_switched_by_tries = true;
    return p;
}

}  // namespace

g07_cbox::g07_cbox() : GameBuilder(G07PARA::ROW, g07_policy()) {}

void g07_cbox::CboxEventSet() {
    // The event is decided per try; here only the overlay is cleared.
    cbox.evsymbol_kind1 = cbox.evsymbol_kind2 = cbox.evsymbol_kind3 = -1;
    cbox.event1kind = G07EVENT::NONE;
    cbox.event1sw = false;
    clear_overlay(true);
}

bool g07_cbox::reel0_shows_13() const {
    for (int r = 0; r < G07PARA::V_SU; ++r)
        if (reeldim[0][r] == g07_def::R_EB) return true;
    return false;
}

void g07_cbox::car_rewrite() {
    // One to four distinct reels among 1-4, each 12 on all three rows.
    CbStr.sym_su = from_to(1, 4);
    draw_unmarked_reels(
        1, 4, [&] { return CbStr.sym_su > 0; },
        [&](int r) {
            WILD_STR& top = wild_str[r][0];
            top.stat = true;
            top.reelkind = g07_def::R_QB;
            for (int j = 0; j < G07PARA::V_SU; ++j) reeldim[r][j] = g07_def::R_QB;
            --CbStr.sym_su;
        });
}

void g07_cbox::balloon_rewrite() {
    // A cell and its neighbours inside the window become 12; a 13 at the
    // centre stays 13 (it changes with the others all the same).
    const int a = from_to(0, G07PARA::H_SU - 1);
    const int b = from_to(0, G07PARA::V_SU - 1);
    for (int da = -1; da <= 1; ++da)
        for (int db = -1; db <= 1; ++db) {
            const int i = a + da, j = b + db;
            if (i < 0 || i >= G07PARA::H_SU || j < 0 || j >= G07PARA::V_SU) continue;
            WILD_STR& w = wild_str[i][j];
            w.stat = true;
            const bool centre = da == 0 && db == 0;
            w.reelkind = centre ? kBalloonCentre : g07_def::R_QB;
            if (!centre || reeldim[i][j] != g07_def::R_EB) reeldim[i][j] = g07_def::R_QB;
        }
}

void g07_cbox::change_mystery() {
    cbox.changeevsw = false;
    cbox.changedsymbol = pub_static::playstr.freespinsw ? games::R_0W : from_to(0, 9);
    for (int i = 0; i < G07PARA::H_SU; ++i)
        for (int j = 0; j < G07PARA::V_SU; ++j) {
            int& k = reeldim[i][j];
            if (k != g07_def::R_QB && k != g07_def::R_EB) continue;
            k = cbox.changedsymbol;
            cbox.changeevsw = true;
        }
}

void g07_cbox::Cbox_TryEvent() {
    // Every try starts without marks, so a rejected event try leaves none in
    // the window that is finally taken.
    clear_overlay(true);
    cbox.event1sw = false;
    cbox.event1kind = G07EVENT::NONE;
    if (reel0_shows_13()) {
        if (cbox.freespin || cbox.GetJumsu != 0)
            cbox.event1sw = true;
        else if (from_to(0, 2) == 1)
            cbox.event1sw = true;
        else
            CbStr.next_sw = false;
    }
    if (cbox.event1sw) {
        cbox.event1kind = from_to(1, 2);
        if (cbox.event1kind == G07EVENT::CAR)
            car_rewrite();
        else
            balloon_rewrite();
    }
    change_mystery();
    if (!cbox.event1sw) return;
    // Three bonus symbols under the event, or an event on an award spin,
    // reject the try.
    Cbox_EventGuard();
    if (cbox.freespin) CbStr.next_sw = false;
}

void g07_cbox::Cbox_YegoSet() {
    const bool event = cbox.event1sw && cbox.event1kind > 0;
    cbox.yegonum = event ? 1 : 0;
    if (event && G_DEF && G_DEF->YEGOF) G_DEF->YEGOF->StartSet();
}
