#include "games/t14/t14_cbox.h"

#include <algorithm>

#include "games/common/show_helpers.h"
#include "session/pub_static.h"

namespace {

using games::shows::from_to;

constexpr int kRows = 3;
constexpr int kReel4 = 4;

// The respin event on paid spins by the target, from 15 (converted) up,
// always from 1500, in the builder's own chance tables (9, 8, 7 and 6 in
// 10). Free spins draw their change in CboxEventSet.
constexpr games::EventChoice kEvents{
    .base = {.draws = true, .bands = {1500, 1000, 500, 200, 15}, .kinds = {{{0, T14EVENT::RESPIN, T14EVENT::RESPIN}}}},
    .free = {},
};

games::SearchPolicy t14_policy() {
    games::SearchPolicy p = games::second_series_t13_policy();
    // The free-spin change is the rewrite of every free-spin try; the
    // mystery change runs on every try whose window shows the symbol.
    p.free_spin_overlay = true;
    p.mystery_change = true;
    return p;
}

int cj(int v) { return pub_static::ConvertJumsu(v); }

}  // namespace

t14_cbox::t14_cbox() : GameBuilder(T14PARA::ROW, t14_policy()) { set_event_choice(kEvents); }

bool t14_cbox::respin_event() const { return cbox.event1sw && cbox.event1kind == T14EVENT::RESPIN; }

int t14_cbox::reel4_mystery() const {
    for (int r = 0; r < kRows; ++r)
        if (reeldim[kReel4][r] == games::R_QB) return r;
    return -1;
}

void t14_cbox::Cbox_Getjumsu() {
    auto& ps = pub_static::playstr;
    if (!ps.freespinsw) {
        if (ps.respin_sw) {
            // A respin pays what the spin before it carried.
            ++ps.respin_count;
            CbStr.rnd = 0;
            cbox.GetJumsu = ps.respin_jum_temp;
            ps.respin_jum_temp = 0;
            return;
        }
        ps.respin_count = 0;
    }
    GameBuilder::Cbox_Getjumsu();
}

void t14_cbox::NoteRecord() {
    const auto& ps = pub_static::playstr;
    auto& f = record.facts;
    if (ps.freespinsw) {
        if (cbox.event1kind != T14EVENT::FREE_CHANGE) return;
        record.event = T14EVENT::FREE_CHANGE;
        f["changedsymbol"] = cbox.changedsymbol;
        return;
    }
    // (The main sets respin_sw after a respin event's build: here it tells
    // that this spin is a respin.)
    if (!ps.respin_sw && !respin_event()) return;
    f["respin"] = ps.respin_sw;
    f["respin_count"] = ps.respin_count;
    f["respin_carry"] = ps.respin_jum_temp;
}

void t14_cbox::Cbox_BonusAndJumsuSet() {
    GameBuilder::Cbox_BonusAndJumsuSet();
    const auto& ps = pub_static::playstr;
    // A long respin sequence with a large carry is an award anyway.
    if (!cbox.freespin && !ps.freespinsw && ps.respin_sw && CbStr.eventsw == 0 && ps.respin_count >= 5 &&
        cbox.GetJumsu >= cj(300))
        award_target();
}

void t14_cbox::CboxEventSet() {
    GameBuilder::CboxEventSet();
    if (cbox.freespin) return;
    const auto& ps = pub_static::playstr;
    const auto& fs = pub_static::freestr;
    const int t = cbox.GetJumsu;
    if (ps.freespinsw) {
        if (t > 0 || fs.win_sw) {
            const int amount = std::max(t, fs.jumsu);
            if (amount >= cj(100) || (amount >= cj(25) && eventdim3[from_to(0, 9)]))
                cbox.event1kind = T14EVENT::FREE_CHANGE;
        } else if (from_to(0, 4) == 2) {
            cbox.event1kind = T14EVENT::FREE_CHANGE;
        }
        return;
    }
    // A spin without a target may be a respin that pays nothing, but never
    // a respin's own.
    if (t == 0 && !ps.respin_sw && from_to(0, 24) == 3) {
        cbox.event1sw = true;
        cbox.event1kind = T14EVENT::RESPIN;
    }
}

void t14_cbox::Cbox_TryStops() {
    const bool change = pub_static::playstr.freespinsw && cbox.event1kind == T14EVENT::FREE_CHANGE;
    if (respin_event() || change) reelstr()[kReel4].num = kForcedStops[from_to(0, 14)];
}

void t14_cbox::Cbox_FreeSpinOverlay() {
    if (reel4_mystery() < 0) return;
    for (int i = 0; i < games::REEL_COUNT; ++i)
        for (int r = 0; r < kRows; ++r) {
            wild_str[i][r].stat = false;
            wild_str[i][r].act = reeldim[i][r] == games::R_QB;
            wild_str[i][r].reelkind = -1;
        }
    for (int k = 0; k < kPicks; ++k) {
        const int i = from_to(0, games::REEL_COUNT - 1);
        const int r = from_to(0, kRows - 1);
        const int s = reeldim[i][r];
        if (s == games::R_0W || s == games::R_0B || s == games::R_QB) continue;
        cbox.changedsymbol = s;
        cbox.event1kind = T14EVENT::FREE_CHANGE;
        for (int a = 0; a < games::REEL_COUNT; ++a)
            for (int b = 0; b < kRows; ++b)
                if (reeldim[a][b] == s) mark_cell(a, b, games::R_0W);
        return;
    }
    CbStr.next_sw = false;
}

void t14_cbox::Cbox_MysteryChange() {
    // The try that drops a paid spin's event drops the free-spin change as
    // well (the change keeps event1sw off, so the search's drop skips it).
    const std::optional<int> drop = params().event_drop_try;
    if (pub_static::playstr.freespinsw && drop && CbStr.cnt == *drop && cbox.event1kind >= 0) Cbox_DropEvent();
    const int row = reel4_mystery();
    if (row < 0) return;
    if (pub_static::playstr.freespinsw) {
        reeldim[kReel4][row] = games::R_0W;
        note_wild_written();
    }
    else if (!cbox.event1sw)
        CbStr.next_sw = false;
}

bool t14_cbox::Cbox_Accept(int target, int linewin) {
    if (pub_static::playstr.freespinsw || cbox.freespin || !respin_event())
        return GameBuilder::Cbox_Accept(target, linewin);
    // The respin event pays a part of the target and carries the rest.
    if (target <= 0) {
        if (linewin != target) return false;
    } else if (linewin < 1 || linewin > target) {
        return false;
    }
    cbox.GetJumsu = linewin;
    cbox.AddJumsu = 0;
    pub_static::playstr.respin_jum_temp = target - linewin;
    return true;
}
