/*
 * Searches for t21's spin outcomes and, under the show, for the layout of each respin. The
 * overrides fix reel 0's stop, hold cells, reveal the mystery symbols and test the line win of a
 * try for the base search. wild_str carries the holds on into Cbox_RespinCbox: stat marks a held
 * cell, act one that joined in the latest respin, and reelkind the held kind, with -1 for an open
 * cell there. GetJumsu plus AddJumsu is the amount the respins split anew, while freestr.jumsu is
 * a bank that outlives the spin.
 */
#include "games/t21/t21_cbox.h"

#include <cstring>

#include "engine/log.h"
#include "games/common/mystery_symbols.h"
#include "games/common/show_helpers.h"
#include "session/pub_static.h"

namespace {

using games::R_0W;
using games::R_QB;
using games::shows::from_to;

constexpr int kRows = 3;
constexpr int kCells = games::REEL_COUNT * kRows;

// The show stands by band from 30 up (always from 1500); in free spins the
// bank counts too. Its lowest band has its own chances, five in ten.
constexpr games::EventBands kBands = {
    {true, true, false, true, true, true, true, true, true, true},
    {false, true, true, true, true, true, true, true, false, true},
    {true, false, true, true, true, true, false, true, true, false},
    {true, false, true, true, false, false, true, false, false, true},
};
constexpr games::EventRow kShowRow{.draws = true,
                                   .bands = {1500, 1000, 500, 200, 30},
                                   .kinds = {{{.from = 0, .first = T21EVENT::HOLD_RESPIN, .last = T21EVENT::HOLD_RESPIN}}}};
constexpr games::EventChoice kEvents{
    .base = kShowRow,
    .free = games::with_bank(kShowRow),
    .chances = &kBands,
};

games::SearchPolicy t21_policy() {
    games::SearchPolicy p = games::second_series_t17_policy();
    p.award_always_from = 40000;
    return p;
}

bool free_spins() { return pub_static::playstr.freespinsw; }

bool held_kind(int kind) { return kind == R_QB || kind == R_0W; }

}  // namespace

t21_cbox::t21_cbox() : GameBuilder(T21PARA::ROW, t21_policy()) {
    set_event_choice(kEvents);
}

// The show's win stays in cbox until Event01Pay writes it to the play state; clearing both amounts
// here keeps the win from showing before the respins have run.
void t21_cbox::Compose() {
    GameBuilder::Compose();
    if (!cbox.event1sw) return;
    pub_static::playstr.jumsu = 0;
    pub_static::playstr.addjumsu = 0;
}

// The base choice comes first, and the extra draw is made only if it left no show, no free-spin
// award and no win, and win_sw is off. The shorter range in free spins makes the draw of 3 more
// likely there.
void t21_cbox::CboxEventSet() {
    cbox.changeevsw = false;
    GameBuilder::CboxEventSet();
    if (cbox.event1sw || cbox.freespin || cbox.GetJumsu != 0 || pub_static::freestr.win_sw) return;
    // A spin without win now and then plays the show too, paying nothing.
    if (from_to(0, free_spins() ? 4 : 34) == 3) {
        cbox.event1sw = true;
        cbox.event1kind = T21EVENT::HOLD_RESPIN;
    }
}

void t21_cbox::Cbox_TryStops() {
    if (cbox.event1sw) reelstr()[0].num = kShowStops[from_to(0, 1)];
}

// The bank has to be 6000 or more for the reveal to start at symbol 4; at 5999 it still starts at
// 0.
int t21_cbox::reveal_from() const {
    return free_spins() && cbox.event1sw && pub_static::freestr.jumsu > 5999 ? 4 : 0;
}

void t21_cbox::reveal_held(int symbol) {
    for (int i = 0; i < games::REEL_COUNT; ++i)
        for (int r = 0; r < kRows; ++r)
            if (wild_str[i][r].reelkind == R_QB) reeldim[i][r] = symbol;
}

void t21_cbox::Cbox_TryEvent() {
    if (cbox.event1sw) {
        // Every mystery symbol and wild of the window is held; never all
        // fifteen cells.
        clear_overlay(true);
        // A window with all cells held would leave the respins nothing to spin, so such a try is
        // refused.
        if (hold_cells(R_QB, R_0W, R_0W) >= kCells) CbStr.next_sw = false;
    } else if (games::reel_full_of(reelattr, tables(), 0, R_QB)) {
        // Reel 0 full of mystery symbols is the show's sign.
        CbStr.next_sw = false;
    }
    // Every try draws its reveal symbol for the window's mystery symbols.
    cbox.changedsymbol = from_to(reveal_from(), 10);
    // The flag is true only if at least one cell was revealed, and it is set again on each try, so
    // it describes the last one made.
    cbox.changeevsw = games::reveal_mystery(reeldim, tables(), cbox.changedsymbol) > 0;
}

bool t21_cbox::Cbox_Accept(int target, int linewin) {
    if (free_spins() && cbox.event1sw && !cbox.freespin) return accept_free_spin_show(target, linewin);
    return GameBuilder::Cbox_Accept(target, linewin);
}

// Takes j as the target and r as the line win. The bank and the amounts change only on the paths
// that accept a paying try, so a refused try leaves them as they were.
bool t21_cbox::accept_free_spin_show(int j, int r) {
    int& bank = pub_static::freestr.jumsu;
    if (bank > 0) {
        // A spin that does not pay the bank: a part of it with win_sw, else nothing.
        if (!pub_static::freestr.win_sw) return r == 0;
        if (r < 1 || r > bank) return false;
        // With 5000 in the bank and a line win of 1200, the spin pays 1200 and leaves 3800 for
        // later spins.
        bank -= r;
        cbox.GetJumsu = r;
        cbox.AddJumsu = 0;
        return true;
    }
    // Past this test the bank is exactly zero, which is why the code below can assign the
    // remainder instead of adding it.
    if (bank < 0) return false;
    if (j <= 0) return r == 0;
    // The spin that pays the bank: what the lines leave is extra win on the
    // last spin and goes back to the bank on the others.
    if (r < 1 || r > j) return false;
    cbox.GetJumsu = r;
    // For a target of 3000 and a line win of 1800, the last free spin pays the other 1200 as
    // AddJumsu; an earlier one puts 1200 in the bank.
    if (last_free_spin()) {
        cbox.AddJumsu = j - r;
    } else {
        cbox.AddJumsu = 0;
        bank = j - r;
    }
    return true;
}

// ---------------------------------------------------------------- respins --

void t21_cbox::keep(Layout& l) const {
    for (int i = 0; i < games::REEL_COUNT; ++i) l.stops[i] = reelstr()[i].num;
    std::memcpy(l.dim, reeldim, sizeof l.dim);
    std::memcpy(l.attr, reelattr, sizeof l.attr);
    std::memcpy(l.loc, reelloc, sizeof l.loc);
    std::memcpy(l.cells, wild_str, sizeof l.cells);
    l.get = cbox.GetJumsu;
    l.add = cbox.AddJumsu;
    l.bank = pub_static::freestr.jumsu;
    l.symbol = cbox.changedsymbol;
    l.lines = LineStr;
}

void t21_cbox::restore(const Layout& l) {
    for (int i = 0; i < games::REEL_COUNT; ++i) reelstr()[i].num = l.stops[i];
    std::memcpy(reeldim, l.dim, sizeof l.dim);
    std::memcpy(reelattr, l.attr, sizeof l.attr);
    std::memcpy(reelloc, l.loc, sizeof l.loc);
    std::memcpy(wild_str, l.cells, sizeof l.cells);
    cbox.GetJumsu = l.get;
    cbox.AddJumsu = l.add;
    pub_static::freestr.jumsu = l.bank;
    cbox.changedsymbol = l.symbol;
    LineStr = l.lines;
}

void t21_cbox::NoteRecord() {
    if (cbox.changeevsw || cbox.event1sw) record.facts["changedsymbol"] = cbox.changedsymbol;
}

void t21_cbox::note_respin(int spin, bool found) {
    int stops[games::REEL_COUNT];
    for (int i = 0; i < games::REEL_COUNT; ++i) stops[i] = reelstr()[i].num;
    nlohmann::json r = games::respin_record(tables(), stops, reeldim, [&](int i, int j) { return wild_str[i][j].stat; });
    r["spin"] = spin;
    r["changedsymbol"] = cbox.changedsymbol;
    // (Without a layout of its own the respin keeps the one before.)
    r["found"] = found;
    record.facts["respins"].push_back(std::move(r));
}

bool t21_cbox::Cbox_RespinCbox(int spin) {
    // The total is taken before any try changes the split, so each respin has to account for the
    // same amount as the spin before it.
    const int amount = cbox.GetJumsu + cbox.AddJumsu;
    Layout before;
    keep(before);
    for (int cnt = 1; cnt <= params().loop_limit; ++cnt) {
        for (int i = 0; i < games::REEL_COUNT; ++i) {
            bool open = false;
            for (int r = 0; r < kRows; ++r) open = open || !wild_str[i][r].stat;
            // A reel with no open cell keeps its stop; a reel with even one open cell is drawn
            // anew as a whole, and its held cells are put back below.
            if (!open) continue;
            reelstr()[i].num = from_to(0, 99);
            reelstr()[i].wildsw = false;
            Cbox_GetReel3(i);
        }
        bool room = false;
        for (int i = 0; i < games::REEL_COUNT; ++i)
            for (int r = 0; r < kRows; ++r) {
                // reelattr keeps the kinds as they stood before the held cells and the reveal
                // symbol are written over reeldim.
                reelattr[i][r] = reeldim[i][r];
                WILD_STR& w = wild_str[i][r];
                if (w.stat)
                    reeldim[i][r] = w.reelkind;
                else
                    w.reelkind = held_kind(reeldim[i][r]) ? reeldim[i][r] : -1;
                room = room || w.reelkind == -1;
            }
        // The window fills up with held cells only on the last respin.
        const bool nextsw = spin >= 2 || room;
        cbox.changedsymbol = from_to(reveal_from(), 10);
        // This has to follow the loop above, since it finds the mystery symbols by reelkind,
        // including those that landed in this try.
        reveal_held(cbox.changedsymbol);
        if (!Cbox_Respin_WinCheck(amount, nextsw, cnt, spin)) continue;
        for (auto& reel : wild_str)
            for (int r = 0; r < kRows; ++r) {
                WILD_STR& w = reel[r];
                w.act = false;
                // Only an accepted try turns its new symbols into held cells. act is cleared on
                // the older ones, so the landing reels light just the cells that joined now.
                if (!w.stat && held_kind(w.reelkind)) w.stat = w.act = true;
            }
        note_respin(spin, true);
        return true;
    }
    engine::log_debug("t21 respin " + std::to_string(spin) + ": no layout for " + std::to_string(amount) +
                      "; the previous one stays");
    restore(before);
    // The restored cells may still carry act from the respin before; without this they would light
    // again as if they had just joined.
    for (auto& reel : wild_str)
        for (int r = 0; r < kRows; ++r) reel[r].act = false;
    note_respin(spin, false);
    return false;
}

// Scores the window after the reveal and splits the amount j into line win and remainder. Free
// spins accept a wide range at once; other spins need an exact match until close_win_try loosens
// the test.
bool t21_cbox::Cbox_Respin_WinCheck(int j, bool nextsw, int cnt, int spin) {
    if (!nextsw) return false;
    for (auto& l : LineStr) l = LINE_STR{};
    pub_static::playstr.line_num = 0;
    const int r = pub_static::ConvertJumsu(scorer().score_window(reeldim).raw);
    if (free_spins()) {
        // For j = 1000 this accepts line wins from 333 to 1000, as the division drops the
        // fraction.
        if (r < j / 3 || r > j) return false;
        cbox.GetJumsu = r;
        // (The spin's count-down has run: no spin left means the last.)
        if (spin >= 2 && pub_static::freestr.su != 0) {
            cbox.AddJumsu = 0;
            pub_static::freestr.jumsu += j - r;
        } else {
            cbox.AddJumsu = j - r;
        }
    } else if (r == j) {
        cbox.GetJumsu = r;
        cbox.AddJumsu = 0;
    } else if (params().close_win_try && cnt >= *params().close_win_try && r >= j * 7 / 10 && r <= j) {
        cbox.GetJumsu = r;
        cbox.AddJumsu = j - r;
    } else {
        return false;
    }
    scorer().write_lines(reeldim, LineStr.data());
    return true;
}
