#include "games/t02/t02_cbox.h"

#include "games/common/show_helpers.h"
#include "session/pub_static.h"

namespace {

using games::shows::from_to;

games::SearchPolicy t02_policy() {
    games::SearchPolicy p = games::second_series_policy();
    // Every free-spin try turns 1 to 3 whole reels wild.
    p.free_spin_overlay = true;
    p.free_spin_overlay_min_reels = 1;
    return p;
}

// The event's chance by the target's band (1000, 500, 200, 50 up): ten
// entries each, one drawn.
constexpr games::EventBands kBands = {
    {1, 1, 0, 1, 1, 1, 1, 1, 1, 1},
    {0, 1, 1, 1, 1, 1, 1, 1, 0, 1},
    {1, 0, 1, 1, 1, 1, 0, 1, 1, 0},
    {1, 0, 1, 1, 0, 0, 1, 0, 0, 1},
};

}  // namespace

t02_cbox::t02_cbox() : GameBuilder(T02PARA::ROW, t02_policy()) { set_event_bands(kBands); }

void t02_cbox::CboxEventSet() {
    GameBuilder::CboxEventSet();
    const int g = cbox.GetJumsu;
    if (pub_static::playstr.freespinsw || cbox.freespin || g <= 0) return;
    auto cj = [](int v) { return pub_static::ConvertJumsu(v); };
    if (event_by_band(g, {cj(1500), cj(1000), cj(500), cj(200), cj(50)})) cbox.event1sw = true;
}

void t02_cbox::set_cell(int i, int r, int kind) {
    wild_str[i][r].stat = true;
    wild_str[i][r].reelkind = kind;
    reeldim[i][r] = kind;
}

void t02_cbox::wild_reels(int n) {
    const int rows = tables().shape->symbol_su[0];
    while (n > 0) {
        const int i = from_to(0, 4);
        if (wild_str[i][0].stat) continue;
        for (int r = 0; r < rows; ++r) set_cell(i, r, games::R_0W);
        --n;
    }
}

void t02_cbox::cells(int n, int kind) {
    const int rows = tables().shape->symbol_su[0];
    while (n > 0) {
        const int i = from_to(0, 4);
        const int r = from_to(0, rows - 1);
        if (wild_str[i][r].stat) continue;
        set_cell(i, r, kind);
        --n;
    }
}

void t02_cbox::Cbox_FreeSpinOverlay() {
    cbox.event1kind = T02EVENT::WILD_REELS;
    clear_overlay(false);
    wild_reels(from_to(1, 3));
}

void t02_cbox::Cbox_EventRewrite() {
    clear_overlay(false);
    cbox.event1kind = from_to(1, 3);
    switch (cbox.event1kind) {
    case T02EVENT::WILD_CELLS:
        cells(from_to(3, 15), games::R_0W);
        break;
    case T02EVENT::WILD_REELS:
        wild_reels(from_to(1, 5));
        break;
    default:
        cbox.evsymbol_kind1 = symdim[from_to(0, 10)];
        cells(from_to(3, 15), cbox.evsymbol_kind1);
        break;
    }
}

void t02_cbox::Cbox_YegoSet() {
    cbox.yegonum = 0;
    if (pub_static::playstr.freespinsw) {
        cbox.yegonum = 1;
    } else if (cbox.event1sw && cbox.event1kind > 0) {
        cbox.yegonum = cbox.event1kind == T02EVENT::SYMBOL_CELLS ? from_to(1, 2) : cbox.event1kind;
    } else if (from_to(0, 4) == 1) {
        cbox.yegonum = from_to(1, 2);
    }
    if (cbox.yegonum != 0) StartPreview();
}
