#include "games/g05/g05_cbox.h"

#include "engine/random.h"
#include "games/g05/g05_def.h"
#include "session/pub_static.h"

namespace {

// Always kind 3; in free spins a band is reached when either the target or
// the bank reaches it.
constexpr games::EventRow kEvents{.draws = true, .bands = {1500, 1000, 500, 200, 100}, .kinds = {{{0, 3, 3}}}};

games::SearchPolicy g05_policy() {
    games::SearchPolicy p = games::first_series_later_policy();
    // The free-spin event is chosen per spin like the base game's, and the
    // preview starts only in the event state after the reels stop.
    p.free_spin_event_every_try = false;
    p.preview_in_build = false;
    return p;
}

}  // namespace

g05_cbox::g05_cbox() : GameBuilder(G05PARA::ROW, g05_policy()) {
    set_event_choice({kEvents, games::with_bank(kEvents)});
}

void g05_cbox::Cbox_EventRewrite() {
    cbox.evsymbol_kind1 = -1;
    cbox.evsymbol_kind2 = -1;
    cbox.evsymbol_kind3 = -1;
    if (pub_static::playstr.freespinsw)
        rewrite_free_spin();
    else
        rewrite_base_game();
}

void g05_cbox::rewrite_free_spin() {
    cbox.evsymbol_kind1 = games::R_0W;
    cbox.evsymbol_kind2 = games::R_0W;
    cbox.evsymbol_kind3 = games::R_0W;
    int marked = 0;
    bool refused = false;
    draw_unmarked_cells(
        0, games::REEL_COUNT - 1, G05PARA::V_SU, [&] { return marked < kFreeEventCells && !refused; },
        [&](int i, int j) {
            // A cell the strip already made wild or a bonus cell spoils the try.
            if (reeldim[i][j] == games::R_0W || reeldim[i][j] == games::R_0B) {
                CbStr.next_sw = false;
                refused = true;
                return;
            }
            mark_cell(i, j, games::R_0W);
            ++marked;
        });
}

void g05_cbox::rewrite_base_game() {
    const int k1 = engine::Random::Range(0, 10);
    int k2 = engine::Random::Range(0, 10);
    while (k2 == k1) k2 = engine::Random::Range(0, 10);
    int k3 = engine::Random::Range(0, 10);
    while (k3 == k1 || k3 == k2) k3 = engine::Random::Range(0, 10);
    cbox.evsymbol_kind1 = k1;
    cbox.evsymbol_kind2 = k2;
    cbox.evsymbol_kind3 = k3;
    // (No branch on the cell: what a strip shows is unpredictable. Each
    // cell's symbol is a bit, looked up in the three kinds' bits.)
    const unsigned wanted = (1u << k1) | (1u << k2) | (1u << k3);
    unsigned seen = 0;
    for (int i = 0; i < games::REEL_COUNT; ++i)
        for (int j = 0; j < G05PARA::V_SU; ++j) {
            const int cell = reeldim[i][j];
            const unsigned bit = static_cast<unsigned>(cell) < 32u ? 1u << cell : 0u;
            seen |= bit;
            const int hit = (wanted & bit) != 0;
            const int mark = -hit;
            WILD_STR& c = wild_str[i][j];
            c.stat = c.stat | (hit != 0);
            c.reelkind ^= (c.reelkind ^ games::R_0W) & mark;
            reeldim[i][j] = cell ^ ((cell ^ games::R_0W) & mark);
        }
    // Each of the three symbols has to turn at least one cell wild.
    if ((seen & wanted) != wanted) CbStr.next_sw = false;
}

void g05_cbox::Cbox_EventGuard() {
    // Only the base game keeps the feature's bonus symbols off an event
    // window; in free spins they may land (a retrigger).
    if (pub_static::playstr.freespinsw) return;
    GameBuilder::Cbox_EventGuard();
}

bool g05_cbox::Cbox_Accept(int target, int h) {
    const bool free = pub_static::playstr.freespinsw;
    if (free && cbox.freespin) {
        // A retrigger: no line win, or one that leaves at least 1 in the bank.
        int& bank = pub_static::freestr.jumsu;
        if (h == 0) {
            cbox.GetJumsu = 0;
            return true;
        }
        if (h > 0 && bank - h >= 1) {
            cbox.GetJumsu = h;
            bank -= h;
            return true;
        }
        return false;
    }
    return GameBuilder::Cbox_Accept(target, h);
}

void g05_cbox::Cbox_YegoSet() {
    cbox.yegonum = 0;
    if (!cbox.event1sw || cbox.event1kind < 1 || cbox.event1kind > 3) return;
    cbox.yegonum = cbox.event1kind;
    if (G_DEF && G_DEF->YEGOF) G_DEF->YEGOF->StartSet();
}
