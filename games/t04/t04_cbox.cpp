#include "games/t04/t04_cbox.h"

#include <algorithm>

#include "games/common/show_helpers.h"
#include "session/pub_static.h"

namespace {

using games::shows::from_to;

constexpr int kRows = 3;
constexpr int kCells = games::REEL_COUNT * kRows;

}  // namespace

t04_cbox::t04_cbox() : GameBuilder(T04PARA::ROW, games::second_series_policy()) {
    set_event_bands(kBands);
}

void t04_cbox::CboxEventSet() {
    GameBuilder::CboxEventSet();
    const auto& fs = pub_static::freestr;
    const bool free = pub_static::playstr.freespinsw;
    if (cbox.freespin) return;
    if (cbox.GetJumsu <= 0 && !fs.win_sw) return;
    // In free spins the bank counts too: a switched spin may pay from it.
    const int w = free ? std::max(fs.jumsu, cbox.GetJumsu) : cbox.GetJumsu;
    auto cj = [](int v) { return pub_static::ConvertJumsu(v); };
    // The lowest band starts at 100 in free spins, at 50 outside them.
    // The kind is drawn by the rewrite on every try.
    if (event_by_band(w, {cj(1500), cj(1000), cj(500), cj(200), cj(free ? 100 : 50)})) cbox.event1sw = true;
}

void t04_cbox::set_cell(int i, int r, int kind) {
    wild_str[i][r].stat = true;
    wild_str[i][r].reelkind = kind;
    reeldim[i][r] = kind;
}

void t04_cbox::Cbox_EventRewrite() {
    clear_overlay(false);
    cbox.event1kind = from_to(1, 3);
    const int s = from_to(0, 10);
    switch (cbox.event1kind) {
    case T04EVENT::COVER_CELLS: {
        // A gapless run from [0, 0] in cell order (reel by reel, top row
        // first); 16 takes all fifteen cells.
        const int n = std::min(from_to(3, 16), kCells);
        for (int k = 0; k < n; ++k) set_cell(k / kRows, k % kRows, s);
        break;
    }
    case T04EVENT::TRAIN:
        for (int m = from_to(2, 4); m > 0;) {
            const int i = from_to(0, 4);
            if (wild_str[i][0].stat) continue;
            for (int r = 0; r < kRows; ++r) set_cell(i, r, s);
            --m;
        }
        break;
    default:
        for (int i : {0, 1, 3, 4})
            for (int r = 0; r < kRows; ++r) set_cell(i, r, s);
        break;
    }
}

void t04_cbox::Cbox_YegoSet() {
    cbox.yegonum = 0;
    if (cbox.event1sw) {
        cbox.yegonum = 1;
    } else {
        // The teaser: 1 in 7, or 1 in 4 in free spins.
        const int top = pub_static::playstr.freespinsw ? 3 : 6;
        if (from_to(0, top) == 1) cbox.yegonum = 1;
    }
    if (cbox.yegonum == 1) StartPreview();
}
