#include "games/g13/g13_cbox.h"

#include "engine/random.h"
#include "games/common/show_helpers.h"
#include "games/g13/g13_def.h"
#include "session/pub_static.h"

namespace {

// The base game draws event 1 or 2 by band (converted 1500 always, then 9,
// 8, 7 and 6 in 10 from 1000, 500, 200 and 100); every try of a free spin
// carries event 3.
constexpr games::EventChoice kEvents{
    .base = {.draws = true, .bands = {1500, 1000, 500, 200, 100}, .kinds = {{{0, 1, 2}}}},
    .free = {.kinds = {{{0, g13_cbox::EVENT_KIND::BONUS_REELS, g13_cbox::EVENT_KIND::BONUS_REELS}}}},
};

}  // namespace

g13_cbox::g13_cbox() : GameBuilder(G13PARA::ROW, games::first_series_g13_policy()) { set_event_choice(kEvents); }

void g13_cbox::Cbox_EventRewrite() {
    if (pub_static::playstr.freespinsw) cbox.event1kind = EVENT_KIND::BONUS_REELS;
    switch (cbox.event1kind) {
    case EVENT_KIND::WILD_CELLS:
        CbStr.sym_kind = games::R_0W;
        mark_random_cells(games::shows::from_to(3, 20), 0, G13PARA::H_SU - 1, games::R_0W);
        break;
    case EVENT_KIND::REEL_COPY: copy_reel(engine::Random::Range(0, G13PARA::H_SU)); break;
    case EVENT_KIND::BONUS_REELS: wild_bonus_reels(); break;
    default: break;
    }
}

void g13_cbox::copy_reel(int r) {
    CbStr.sym_su = r;
    cbox.evsymbol_kind1 = r;
    for (int row = 0; row < G13PARA::V_SU; ++row) {
        const int kind = reeldim[r][row];
        wild_str[r][row].stat = true;
        wild_str[r][row].reelkind = kind;
        if (r < G13PARA::H_SU - 1) mark_cell(r + 1, row, kind);
        if (r > 0) mark_cell(r - 1, row, kind);
    }
}

void g13_cbox::wild_bonus_reels() {
    for (int i = 0; i < G13PARA::H_SU; ++i) {
        for (int row = 0; row < G13PARA::V_SU; ++row) {
            if (reeldim[i][row] != games::R_0B) continue;
            // The first bonus symbol from the top turns its reel wild, on
            // the landing layout too.
            wild_str[i][row].act = true;
            ++CbStr.sym_kind;
            CbStr.sym_su = 1;
            mark_reel(i, games::R_0W);
            for (int k = 0; k < G13PARA::V_SU; ++k) reelattr[i][k] = games::R_0W;
            reelattr_written();
            break;
        }
    }
    // No bonus symbol: this try is scored as drawn.
    if (CbStr.sym_kind == 0) cbox.event1sw = false;
}

void g13_cbox::NoteRecord() {
    if (cbox.event1sw && cbox.event1kind == EVENT_KIND::REEL_COPY) record.facts["copied_reel"] = cbox.evsymbol_kind1;
}

void g13_cbox::Cbox_YegoSet() {
    cbox.yegonum = 0;
    if (cbox.event1sw) {
        if (cbox.event1kind == EVENT_KIND::WILD_CELLS || cbox.event1kind == EVENT_KIND::REEL_COPY) {
            cbox.yegonum = cbox.event1kind;
            StartPreview();
        }
    } else if (!pub_static::playstr.freespinsw && engine::Random::Range(0, 4) == 1) {
        cbox.yegonum = 1;  // the teaser: event1kind stays 0
        StartPreview();
    }
}
