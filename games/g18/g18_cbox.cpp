#include "games/g18/g18_cbox.h"

#include "engine/random.h"
#include "games/common/show_helpers.h"
#include "games/g18/g18_def.h"
#include "session/pub_static.h"

namespace {

using games::R_0B;
using games::R_0W;
using games::shows::from_to;

// The base game draws an event by band (converted 1500 always, then 9, 8,
// 7 and 6 in 10 from 1000, 500, 200 and 100), kind 1 or 2 evenly from a raw
// 500, else kind 1; every try of a free spin carries the bakers' items.
constexpr games::EventChoice kEvents{
    .base = {.draws = true,
             .bands = {1500, 1000, 500, 200, 100},
             .kinds = {{{500, g18_cbox::EVENT_KIND::WILD_REELS, g18_cbox::EVENT_KIND::CYLINDERS},
                        {0, g18_cbox::EVENT_KIND::WILD_REELS, g18_cbox::EVENT_KIND::WILD_REELS}}}},
    .free = {.kinds = {{{0, g18_cbox::EVENT_KIND::FREE_ITEMS, g18_cbox::EVENT_KIND::FREE_ITEMS}}}},
};

games::SearchPolicy g18_policy() {
    games::SearchPolicy p = games::first_series_g13_policy();
    // In free spins and for a target of 0 a cycle of misses goes on with the
    // event kept.
    p.give_up = games::GiveUpRule::keep_event_go_on;
    return p;
}

bool free_spins() { return pub_static::playstr.freespinsw; }

}  // namespace

g18_cbox::g18_cbox() : GameBuilder(G18PARA::ROW, g18_policy()) { set_event_choice(kEvents); }

void g18_cbox::Cbox_TryFilled() {
    // In free spins the bonus symbols are scored as wilds, in both grids.
    // (The scorer is told: it takes those reels from their stops' columns.)
    if (!free_spins()) return;
    for (int i = 0; i < G18PARA::H_SU; ++i)
        for (int j = 0; j < G18PARA::V_SU; ++j)
            if (reeldim[i][j] == R_0B) {
                reeldim[i][j] = R_0W;
                note_wild_written();
            }
}

void g18_cbox::Cbox_EventRewrite() {
    if (free_spins()) cbox.event1kind = EVENT_KIND::FREE_ITEMS;
    switch (cbox.event1kind) {
    case EVENT_KIND::FREE_ITEMS: hand_out_items(); break;
    case EVENT_KIND::CYLINDERS: turn_cylinder_symbols(); break;
    case EVENT_KIND::WILD_REELS:
        CbStr.sym_kind = R_0W;
        mark_random_reels(from_to(1, 4), 0, G18PARA::H_SU - 1, R_0W);
        break;
    default: break;
    }
}

void g18_cbox::hand_out_items() {
    // Every free-spin try hands out an item to each cell; the chosen item's
    // cells (one in three) turn wild.
    const int chosen = from_to(0, kItems - 1);
    cbox.evsymbol_kind1 = chosen;
    // Each cell's item is drawn evenly and apart from the others', as a
    // draw a cell gives it; the cells' items are the first digits (base
    // kItems, one a cell) of one random 64-bit fraction: one number instead
    // of one a cell, each digit even to within a part in 10^11.
    __extension__ using Wide = unsigned __int128;
    uint64_t fraction = engine::Random::next_u64();
    bool wild = false;
    for (int i = 0; i < G18PARA::H_SU; ++i)
        for (int j = 0; j < G18PARA::V_SU; ++j) {
            WILD_STR& w = wild_str[i][j];
            const Wide digit = Wide{fraction} * kItems;
            w.reelkind = static_cast<int>(digit >> 64);
            fraction = static_cast<uint64_t>(digit);
            if (w.reelkind == chosen) {
                w.stat = true;
                reeldim[i][j] = R_0W;
                wild = true;
            }
        }
    // (The scorer takes those reels from their stops' columns, the rows wild.)
    if (wild) note_wild_written();
}

void g18_cbox::turn_cylinder_symbols() {
    cbox.evsymbol_kind1 = from_to(kCylinderRanges[0][0], kCylinderRanges[0][1]);
    cbox.evsymbol_kind2 = from_to(kCylinderRanges[1][0], kCylinderRanges[1][1]);
    cbox.evsymbol_kind3 = from_to(kCylinderRanges[2][0], kCylinderRanges[2][1]);
    for (int i = 0; i < G18PARA::H_SU; ++i)
        for (int j = 0; j < G18PARA::V_SU; ++j) {
            const int s = reeldim[i][j];
            if (s == cbox.evsymbol_kind1 || s == cbox.evsymbol_kind2 || s == cbox.evsymbol_kind3) mark_cell(i, j, R_0W);
        }
}

void g18_cbox::NoteRecord() {
    if (!cbox.event1sw) return;
    if (cbox.event1kind == EVENT_KIND::CYLINDERS)
        record.facts["cylinders"] = {cbox.evsymbol_kind1, cbox.evsymbol_kind2, cbox.evsymbol_kind3};
    if (cbox.event1kind == EVENT_KIND::FREE_ITEMS) record.facts["item"] = cbox.evsymbol_kind1;
}

void g18_cbox::Cbox_YegoSet() {
    cbox.yegonum = YEGO_KIND::NONE;
    if (cbox.event1sw)
        cbox.yegonum = YEGO_KIND::EVENT;
    else if (engine::Random::Range(0, 11) == 6)
        cbox.yegonum = YEGO_KIND::TEASER;
    if (free_spins())
        cbox.yegonum = YEGO_KIND::NONE;
    else if (cbox.yegonum > 0)
        StartPreview();
}
