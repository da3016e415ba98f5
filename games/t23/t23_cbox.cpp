#include "games/t23/t23_cbox.h"

#include <cstring>
#include <string>

#include "engine/log.h"
#include "games/common/mystery_symbols.h"
#include "games/common/show_helpers.h"
#include "session/pub_static.h"

namespace {

using games::R_0B;
using games::R_0W;
using games::REEL_COUNT;
using games::shows::from_to;

constexpr int kRows = 4;

games::SearchPolicy t23_policy() {
    games::SearchPolicy p = games::second_series_t17_policy();
    // Its free spins turn bonus symbols wild and lay wild reels, on the stops
    // drawn: never a bonus symbol more.
    p.window_adds_no_bonus = true;
    p.award_bands[3] = 120;
    p.sizes_award = true;
    p.award_without_line_win = true;
    // The pay-out spins take the whole bank; no retrigger.
    p.retrigger_draw = false;
    // Every free-spin try turns one to three whole reels wild.
    p.free_spin_overlay = true;
    p.free_spin_overlay_min_reels = 1;
    return p;
}

bool free_spins() { return pub_static::playstr.freespinsw; }

bool reel_shows(const int (&window)[REEL_COUNT][games::MAX_ROWS], int i, int kind) {
    for (int r = 0; r < kRows; ++r)
        if (window[i][r] == kind) return true;
    return false;
}

}  // namespace

t23_cbox::t23_cbox() : GameBuilder(T23PARA::ROW, t23_policy()) {}

int t23_cbox::held_count() const {
    int n = 0;
    for (bool h : held_) n += h;
    return n;
}

void t23_cbox::Cbox_Getjumsu() {
    free_rest_ = 0;
    respin_cancelled_ = false;
    for (bool& h : held_) h = false;
    GameBuilder::Cbox_Getjumsu();
}

void t23_cbox::CboxEventSet() {
    GameBuilder::CboxEventSet();
    respin_chance_ = false;
    // A spin without award may show two bonus symbols (and respin) after a
    // 1-in-10 draw.
    if (!free_spins() && !cbox.freespin) respin_chance_ = from_to(0, 9) == 5;
}

void t23_cbox::Cbox_TryFilled() {
    // In free spins the bonus symbols are wilds, and show as such.
    if (!free_spins()) return;
    games::replace_cells(reeldim, tables(), R_0B, R_0B, R_0W);
}

void t23_cbox::Cbox_FreeSpinOverlay() {
    // (The drops' marks of the last spin go too.)
    clear_overlay(true);
    mark_random_reels(from_to(1, 3), 0, REEL_COUNT - 1, R_0W);
}

void t23_cbox::Cbox_TryPlain() {
    // Two bonus symbols outside an award only with the respin draw.
    if (cbox.freespin || respin_chance_) return;
    if (scorer().cells_at_stops(try_stops(), R_0B) >= 2) CbStr.next_sw = false;
}

bool t23_cbox::Cbox_Accept(int target, int linewin) {
    if (free_rest_ > 0 && free_spins()) {
        // The amount of a free spin that found no window in a cycle is paid
        // as extra win, on a window without line win.
        if (linewin != 0) return false;
        cbox.GetJumsu = 0;
        cbox.AddJumsu = free_rest_;
        return true;
    }
    return GameBuilder::Cbox_Accept(target, linewin);
}

bool t23_cbox::Cbox_GiveUp() {
    if (!free_spins()) return GameBuilder::Cbox_GiveUp();
    // The target, the extra win and the bank become this spin's extra win;
    // the search goes on for a window without line win. (Kept apart from
    // AddJumsu, which every try clears.)
    auto& bank = pub_static::freestr.jumsu;
    free_rest_ += bank + cbox.GetJumsu + cbox.AddJumsu;
    bank = 0;
    cbox.GetJumsu = 0;
    cbox.AddJumsu = 0;
    engine::log_debug("t23 free spin: no window in a cycle; " + std::to_string(free_rest_) + " paid as extra win");
    return true;
}

void t23_cbox::Cbox_EnterFallback() {
    cbox.GetJumsu += free_rest_;
    free_rest_ = 0;
}

void t23_cbox::Cbox_YegoSet() {
    cbox.yegonum = 0;
    if (!free_spins()) {
        // The build's last step in the base game: the respin and its teaser.
        choose_respin();
        return;
    }
    // Every free spin holds its reels while the big wilds drop.
    cbox.yegonum = kT23DropPreview;
    StartPreview();
}

// ---------------------------------------------------------------- respin ---

void t23_cbox::choose_respin() {
    if (count_bonus(reelattr) < 2) return;
    cbox.event1sw = true;
    cbox.event1kind = T23EVENT::RESPIN;
    for (int i = 0; i < REEL_COUNT; ++i) held_[i] = reel_shows(reelattr, i, R_0B);
    if (cbox.freespin && !(cbox.freesu == 3 && from_to(0, 9) == 5)) {
        // An award's teaser holds two of its bonus reels (now and then all
        // three of three).
        for (int n = held_count(); n > 2;) {
            const int i = from_to(0, REEL_COUNT - 1);
            if (!held_[i]) continue;
            held_[i] = false;
            --n;
        }
    }
    Cbox_Respin();
}

void t23_cbox::NoteRecord() {
    if (!respin_on()) return;
    auto& f = record.facts;
    nlohmann::json stops = nlohmann::json::array(), held = nlohmann::json::array();
    for (int i = 0; i < REEL_COUNT; ++i) {
        stops.push_back(reelstr()[i].num);
        held.push_back(held_[i]);
    }
    f["teaser_stops"] = std::move(stops);
    f["held_reels"] = std::move(held);
    f["respins"].push_back(games::respin_record(tables(), outcome_.stops, outcome_.dim, [&](int i, int) { return held_[i]; }));
}

void t23_cbox::keep_outcome() {
    for (int i = 0; i < REEL_COUNT; ++i) outcome_.stops[i] = reelstr()[i].num;
    std::memcpy(outcome_.dim, reeldim, sizeof outcome_.dim);
    std::memcpy(outcome_.attr, reelattr, sizeof outcome_.attr);
    std::memcpy(outcome_.loc, reelloc, sizeof outcome_.loc);
}

void t23_cbox::lay_outcome_grids() {
    std::memcpy(reeldim, outcome_.dim, sizeof reeldim);
    std::memcpy(reelattr, outcome_.attr, sizeof reelattr);
    std::memcpy(reelloc, outcome_.loc, sizeof reelloc);
}

void t23_cbox::LayOutcome() {
    if (respin_on()) lay_outcome_grids();
}

void t23_cbox::Cbox_Respin() {
    keep_outcome();
    const std::vector<LINE_STR> lines = LineStr;
    const int hold_su = held_count();
    // The teaser: held reels on their outcome stops, the others anywhere
    // that adds no bonus symbol and pays no line.
    const auto lay = [&](int) {
        for (int i = 0; i < REEL_COUNT; ++i) {
            reelstr()[i].num = held_[i] ? outcome_.stops[i] : from_to(0, 99);
            reelstr()[i].wildsw = false;
            Cbox_GetReel4(i);
        }
        std::memcpy(reelattr, reeldim, sizeof reelattr);
        return count_bonus(reeldim) <= hold_su;
    };
    const SecondResult got = second_search(teaser_limit, 0, lay, [](int r, int) { return r == 0; }, hold_su);
    // The result shows the outcome's lines.
    LineStr = lines;
    pub_static::playstr.line_num = 0;
    if (!got.exhausted) return;
    engine::log_debug("t23 respin: no teaser within " + std::to_string(teaser_limit) +
                      " tries; the outcome lands at once");
    for (int i = 0; i < REEL_COUNT; ++i) reelstr()[i].num = outcome_.stops[i];
    lay_outcome_grids();
    cbox.event1sw = false;
    cbox.event1kind = 0;
    for (bool& h : held_) h = false;
    respin_cancelled_ = true;
}
