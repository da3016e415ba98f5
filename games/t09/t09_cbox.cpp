#include "games/t09/t09_cbox.h"

#include "games/common/show_helpers.h"
#include "session/pub_static.h"

namespace {

using games::R_0W;
using games::shows::from_to;

// From C(1500) always, from C(1000), C(500), C(200) and C(100) by the chance
// tables 9, 8, 7 and 6 in 10; the kind drawn once from 1 to 3. No event in
// free spins.
constexpr games::EventChoice kEvents{
    .base = {.draws = true, .bands = {1500, 1000, 500, 200, 100}, .kinds = {{{0, 1, 3}}}},
};

games::SearchPolicy t09_policy() {
    games::SearchPolicy p = games::second_series_t07_policy();
    // Every free spin expands its wilds; a free spin is judged as one
    // without an event.
    p.free_spin_overlay = true;
    p.free_spin_event_rows = false;
    return p;
}

}  // namespace

t09_cbox::t09_cbox() : GameBuilder(T09PARA::ROW, t09_policy()) { set_event_choice(kEvents); }

void t09_cbox::Cbox_TryStops() {
    if (!cbox.event1sw) return;
    auto* reels = reelstr();
    if (cbox.event1kind == T09EVENT::PAIRED_REELS) {
        const int a = from_to(0, 8);
        reels[0].num = kPairedFirst[a];
        reels[1].num = kPairedSecond[a];
    } else if (cbox.event1kind == T09EVENT::MAMMOTH_COVER) {
        reels[2].num = 96 - kCoverStops[from_to(0, 7)];
    }
}

bool t09_cbox::ExpandWilds(bool& last_reel) {
    bool any = false;
    last_reel = false;
    for (int i = 2; i < games::REEL_COUNT; ++i) {
        const int rows = tables().shape->symbol_su[i];
        bool wild = false;
        for (int j = 0; j < rows; ++j)
            if (reeldim[i][j] == R_0W) {
                wild_str[i][j].act = true;
                wild = true;
            }
        if (!wild) continue;
        mark_reel(i, R_0W);
        any = true;
        last_reel = last_reel || i == games::REEL_COUNT - 1;
    }
    return any;
}

void t09_cbox::Cbox_FreeSpinOverlay() {
    clear_overlay(true);
    bool last = false;
    cbox.event1kind = ExpandWilds(last) ? T09EVENT::EXPANDING_WILD : -1;
}

void t09_cbox::Cbox_EventRewrite() {
    if (cbox.event1kind != T09EVENT::EXPANDING_WILD) return;
    bool last = false;
    ExpandWilds(last);
    // Only a wild on the last reel makes the event's layout.
    if (!last) CbStr.next_sw = false;
}

bool t09_cbox::Cbox_Accept(int target, int linewin) {
    const bool cover = cbox.event1sw && cbox.event1kind == T09EVENT::MAMMOTH_COVER && !cbox.freespin &&
                       !pub_static::playstr.freespinsw;
    if (!cover) return GameBuilder::Cbox_Accept(target, linewin);
    // From the first try: a line win from a fifth of the amount up to it;
    // the rest is the mammoth's.
    if (linewin < target / 5 || linewin > target) return false;
    cbox.GetJumsu = linewin;
    cbox.AddJumsu = 0;
    cbox.bonusjum = target - linewin;
    return true;
}

void t09_cbox::NoteRecord() {
    const auto& ps = pub_static::playstr;
    if (ps.freespinsw && cbox.event1kind == T09EVENT::EXPANDING_WILD) record.event = T09EVENT::EXPANDING_WILD;
    if (cbox.event1sw && cbox.event1kind == T09EVENT::MAMMOTH_COVER)
        record.facts["mammoth_pay"] = int64_t{cbox.bonusjum} * ps.gamelevel;
}

void t09_cbox::Cbox_YegoSet() {
    cbox.yegonum = 0;
    if (!cbox.event1sw || cbox.event1kind == T09EVENT::EXPANDING_WILD) return;
    cbox.yegonum = 1;
    StartPreview();
}
