#include "games/t24/t24_cbox.h"

#include <algorithm>

#include "games/common/show_helpers.h"
#include "session/pub_static.h"

namespace {

using games::shows::from_to;

// The award bands: from 700 six in ten, from 500 five in ten, from 300 two
// in ten, from 100 one in ten; from 1100 always.
constexpr int kFrom300[10] = {0, 0, 1, 0, 0, 1, 0, 0, 0, 0};
constexpr int kFrom100[10] = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0};

games::SearchPolicy t24_policy() {
    games::SearchPolicy p = games::second_series_t17_policy();
    p.award_bands = {700, 500, 300, 100};
    p.award_always_from = 1100;
    // From 1100 the award is sure without a draw.
    p.sure_award_draws = false;
    // Every cycle of tries is like the one before: the cycle bound and the
    // bounded path end a target that no layout meets.
    p.give_up = games::GiveUpRule::never;
    return p;
}

bool free_spins() { return pub_static::playstr.freespinsw; }

}  // namespace

t24_cbox::t24_cbox() : GameBuilder(T24PARA::ROW, t24_policy()) {
    std::copy(std::begin(kFrom300), std::end(kFrom300), eventsel3);
    std::copy(std::begin(kFrom100), std::end(kFrom100), eventsel4);
}

void t24_cbox::Cbox_Getjumsu() {
    if (!free_spins()) {
        GameBuilder::Cbox_Getjumsu();
        return;
    }
    auto& fs = pub_static::freestr;
    cbox.GetJumsu = 0;
    fs.win_sw = false;
    const int bank = fs.jumsu;
    if (fs.su == 1 || fs.su == fs.big_point) {
        if (bank >= threshold(1100)) {
            // A large bank is never paid at once: more free spins instead,
            // the bank kept.
            cbox.freespin = true;
            cbox.freesu = 3;
            note_award(games::AwardFrom::always);
            Cbox_SetFreeSpinBigPoint();
        } else if (fs.su == 1) {
            cbox.GetJumsu = bank;
            fs.jumsu = 0;
        } else {
            cbox.GetJumsu = bank - bank % 100;
            fs.jumsu = bank % 100;
        }
        return;
    }
    if (from_to(0, 3) != 1) return;
    fs.win_sw = true;
    const int n = bank < 1200 ? bank / 100 : 11;
    if (n < 1) return;
    cbox.GetJumsu = 100 * (n == 1 ? 1 : from_to(1, n - 1));
    fs.jumsu -= cbox.GetJumsu;
}

void t24_cbox::CboxEventSet() {
    GameBuilder::CboxEventSet();
    plan_ = Plan{};
    if (!cbox.freespin) draw_plan();
}

void t24_cbox::draw_plan() {
    const int target = cbox.GetJumsu;
    if (target >= threshold(100)) {
        const int m = target >= threshold(700) ? 2 : target >= threshold(400) ? 4 : 7;
        plan_.strike = from_to(0, m - 1) == 1;
        plan_.hundreds = target / 100;
    } else if (target == 0 && from_to(0, free_spins() ? 3 : 7) == 2) {
        plan_.teaser = from_to(0, 2);
    }
}

void t24_cbox::Cbox_TryStops() {
    REEL_STR* r = reelstr();
    const bool copy_outer = free_spins() || plan_.teaser == 0;
    for (int i = 0; i < games::REEL_COUNT; ++i) {
        if (plan_.hundreds > 0 && !(plan_.strike && i == 2)) r[i].num = derived_stop(i, plan_.hundreds);
        if (copy_outer && (i == 3 || i == 4)) r[i].num = r[i == 3 ? 1 : 0].num;
        if (plan_.teaser >= 1 && (i == 1 || i == 3 || i == 4)) r[i].num = r[0].num;
        r[i].wildsw = false;
    }
}

void t24_cbox::Cbox_TryEvent() {
    if (plan_.teaser == 0 && middle(0) != middle(1)) CbStr.next_sw = false;
    if (!plan_.strike) return;
    clear_overlay(true);
    const int x = middle(0);
    if (middle(1) == x && middle(3) == x && middle(4) == x && middle(2) != x) {
        wild_str[2][1].stat = true;
        reeldim[2][1] = x;
    }
    // Reel 2 must land on another symbol than the four others.
    if (middle(2) == x) CbStr.next_sw = false;
}

bool t24_cbox::Cbox_OwnCheck(int target, bool& accepted) {
    // The bounded path after the cycle bound is the shared one.
    if (fell_back()) return false;
    accepted = judge(target);
    return true;
}

bool t24_cbox::judge(int j) {
    for (LINE_STR& l : LineStr) l = LINE_STR{};
    const games::LineScorer::Result got = score_window();
    const int r = pub_static::ConvertJumsu(got.raw);
    // (Only the middle row's bonus symbols count.)
    cbox.freecheck = got.bonus >= 3;
    if (cbox.freespin ? !(cbox.freecheck && got.bonus == cbox.freesu) : cbox.freecheck) return false;
    cbox.AddJumsu = 0;
    const auto whole_hundreds = [&] {
        if (r != j - j % 100) return false;
        cbox.GetJumsu = r;
        cbox.AddJumsu = j % 100;
        return true;
    };
    bool ok = false;
    if (cbox.freespin) {
        ok = r == 0;
        if (ok) cbox.GetJumsu = 0;
    } else if (!free_spins()) {
        if (j > 100) {
            ok = whole_hundreds();
        } else if (r == j || (CbStr.cnt >= kCloseFrom && r >= j * 7 / 10 && r <= j)) {
            cbox.GetJumsu = r;
            cbox.AddJumsu = j - r;
            ok = true;
        }
    } else if (!last_free_spin()) {
        ok = r == j;
        if (ok) cbox.GetJumsu = j;
    } else if (j < 100) {
        // The last spin pays what the bank keeps below 100 as extra win.
        ok = r == 0;
        if (ok) {
            cbox.GetJumsu = 0;
            cbox.AddJumsu = j;
        }
    } else {
        ok = whole_hundreds();
    }
    if (!ok) {
        cbox.AddJumsu = 0;
        return false;
    }
    CbStr.jumsuhap = r;
    scorer().write_lines(reeldim, LineStr.data());
    return true;
}

void t24_cbox::NoteRecord() {
    record.event = cbox.event1sw ? T24EVENT::FIGHTER : 0;
    record.facts["teaser"] = plan_.teaser;
    record.facts["strike"] = plan_.strike;
    record.facts["hundreds"] = plan_.hundreds;
}

void t24_cbox::Cbox_YegoSet() {
    // The fighter show plays when the landed middle cells of reels 0, 1, 3
    // and 4 are equal.
    const int x = middle(0);
    cbox.event1sw = middle(1) == x && middle(3) == x && middle(4) == x;
    cbox.event1kind = 0;
    cbox.yegonum = T24YEGO::NONE;
    // In free spins the reels start the preview as they land.
    if (free_spins()) return;
    if (cbox.event1sw)
        cbox.yegonum = T24YEGO::SHOW;
    else if (x == middle(4) && x != games::R_0B)
        cbox.yegonum = T24YEGO::TEASER;
    if (cbox.yegonum != T24YEGO::NONE) StartPreview();
}
