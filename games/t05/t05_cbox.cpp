#include "games/t05/t05_cbox.h"

#include "games/common/show_helpers.h"
#include "session/pub_static.h"

namespace {

using games::shows::from_to;

games::SearchPolicy t05_policy() {
    games::SearchPolicy p = games::second_series_policy();
    // Every free-spin try carries the bull overlay (single cells, so no reel
    // is always covered).
    p.free_spin_overlay = true;
    return p;
}

// The fight's chance by the target's band: a 0/1 table of ten entries.
constexpr int kBand1000[10] = {1, 1, 0, 1, 1, 1, 1, 1, 1, 1};
constexpr int kBand500[10] = {0, 1, 1, 1, 1, 1, 1, 1, 0, 1};
constexpr int kBand200[10] = {1, 0, 1, 1, 1, 1, 0, 1, 1, 0};
constexpr int kBand100[10] = {1, 0, 1, 1, 0, 0, 1, 1, 0, 1};

constexpr int kRows = 3;

}  // namespace

t05_cbox::t05_cbox() : SecondSeriesBuilder(*games::module_tables("t05"), t05_policy()) {}

void t05_cbox::CboxEventSet() {
    SecondSeriesBuilder::CboxEventSet();
    const int g = cbox.GetJumsu;
    if (pub_static::playstr.freespinsw || cbox.freespin || g <= 0) return;
    auto cj = [](int v) { return pub_static::ConvertJumsu(v); };
    if (g >= cj(1500)) {
        cbox.event1sw = true;
        return;
    }
    const int* band = g >= cj(1000) ? kBand1000
                      : g >= cj(500) ? kBand500
                      : g >= cj(200) ? kBand200
                      : g >= cj(100) ? kBand100
                                     : nullptr;
    if (band) cbox.event1sw = band[from_to(0, 9)] == 1;
}

void t05_cbox::BullOverlay() {
    clear_overlay(true);
    cbox.event1kind = kT05BullOverlay;
    const int colour = from_to(T05COLOR::RED, T05COLOR::BLACK);
    cbox.evsymbol_kind1 = colour;
    // At most 9 of the 15 cells, so a picked cell drawn again always leaves
    // one to find.
    for (int n = from_to(3, 9); n > 0;) {
        const int i = from_to(0, games::REEL_COUNT - 1);
        const int r = from_to(0, kRows - 1);
        WILD_STR& cell = wild_str[i][r];
        if (cell.stat) continue;
        cell.stat = true;
        cell.reelkind = colour;
        reeldim[i][r] = games::R_0W;
        --n;
    }
}

void t05_cbox::Cbox_FreeSpinOverlay() { BullOverlay(); }

void t05_cbox::Cbox_EventRewrite() { BullOverlay(); }

void t05_cbox::Cbox_YegoSet() {
    cbox.yegonum = cbox.event1sw || pub_static::playstr.freespinsw ? 1 : 0;
    if (cbox.yegonum > 0) StartPreview();
}
