#include "games/common/outcome_search.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/log.h"
#include "engine/random.h"
#include "games/common/mystery_symbols.h"
#include "session/money.h"
#include "session/pub_static.h"

namespace games {

OutcomeSearch::OutcomeSearch(const ReelTables& tables, const SearchPolicy& params)
    : tables_(tables), params_(params), scorer_(tables) {
    bonus_stops_.rebuild(scorer_);
    LineStr.assign(static_cast<size_t>(scorer_.lines()), LINE_STR{});
}

void OutcomeSearch::set_tables(const ReelTables& tables) {
    tables_ = tables;
    scorer_.rebuild(tables);
    for (KeptReach& k : kept_reach_) k.raw = -1;
    bonus_stops_.rebuild(scorer_);
    LineStr.assign(static_cast<size_t>(scorer_.lines()), LINE_STR{});
}

int OutcomeSearch::GetSymbolAttrKind(int i, int j, int kind) const {
    return kind == 0 ? reeldim[i][j] : reelattr[i][j];
}

void OutcomeSearch::SetSymbolAttrKind(int i, int j, int kind) { reelattr[i][j] = kind; }

int OutcomeSearch::threshold(int value) const {
    return params_.convert_thresholds ? pub_static::ConvertJumsu(value) : value;
}

bool OutcomeSearch::award_draw() {
    CbStr.eventsw = 0;
    if (pub_static::playstr.freespinsw) return false;
    const int target = cbox.GetJumsu;
    if (target <= 0) return false;
    const auto& bands = params_.award_bands;
    const int* table = nullptr;
    if (target >= threshold(bands[0])) table = eventsel1;
    else if (target >= threshold(bands[1])) table = eventsel2;
    else if (target >= threshold(bands[2])) table = eventsel3;
    else if (target >= threshold(bands[3])) table = eventsel4;
    if (!table) return false;
    CbStr.eventsw = table[engine::Random::Range(0, 10)];
    return CbStr.eventsw == 1;
}

// ---------------------------------------------------------------- the event

namespace {

// From bands[0] always; from bands[1] to bands[4] one entry drawn from the
// band's chance table; below bands[4] never.
bool draw_band(int amount, const EventRow& row, const bool* const (&chances)[4]) {
    const auto band = [&row](int v) { return row.converted ? pub_static::ConvertJumsu(v) : v; };
    if (amount >= band(row.bands[0])) return true;
    for (size_t k = 0; k < 4; ++k)
        if (amount >= band(row.bands[k + 1])) return chances[k][engine::Random::Range(0, 10)];
    return false;
}

}  // namespace

int EventRow::amount(int target, int bank) const { return bank_counts ? std::max(target, bank) : target; }

bool EventRow::draw_event(int amount, const EventBands& chances) const {
    const bool* const flags[4] = {chances[0], chances[1], chances[2], chances[3]};
    return draw_band(amount, *this, flags);
}

int EventRow::draw_kind(int amount) const {
    if (!kind_table.empty()) return kind_table[size_t(engine::Random::Range(0, int(kind_table.size())))];
    for (const EventKinds& k : kinds)
        if (amount >= k.from) return k.first == k.last ? k.first : engine::Random::Range(k.first, k.last + 1);
    return 0;
}

void OutcomeSearch::draw_event_choice() {
    const EventRow& row = pub_static::playstr.freespinsw ? event_choice_.free : event_choice_.base;
    if (!row.draws) {
        cbox.event1kind = row.kinds[0].first;
        return;
    }
    const auto& fs = pub_static::freestr;
    const int target = cbox.GetJumsu;
    if (cbox.freespin || !(target > 0 || (row.bank_counts && fs.win_sw))) return;
    const int amount = row.amount(target, fs.jumsu);
    const EventBands* own = event_choice_.chances;
    const bool* const flags[4] = {own ? (*own)[0] : eventdim1, own ? (*own)[1] : eventdim2,
                                  own ? (*own)[2] : eventdim3, own ? (*own)[3] : eventdim4};
    if (!draw_band(amount, row, flags)) return;
    cbox.event1sw = true;
    cbox.event1kind = row.draw_kind(amount);
}

void OutcomeSearch::mark_reel(int i, int kind) {
    // (The rows are read once: the marks are stores the compiler cannot
    // tell apart from the table.)
    const int rows = tables_.shape->symbol_su[i];
    for (int j = 0; j < rows; ++j) overlay_cell(i, j, kind);
    // The scorer takes the reel from the symbol's column.
    if (kind >= 0 && kind <= R_0W) {
        fill_.reels = static_cast<uint8_t>(fill_.reels | 1u << i);
        fill_.kind[i] = static_cast<int8_t>(kind);
    }
}

bool OutcomeSearch::lay_free_spin_wilds() {
    const SearchPolicy::FreeSpinWilds& w = params_.free_spin_wilds;
    clear_overlay(true);
    int n = engine::Random::Range(w.min, w.max + 1);
    return mark_random_wilds(n, 0, REEL_COUNT - 1, 0, w.refuse_strip_wild ? &reeldim : nullptr);
}

bool OutcomeSearch::mark_random_wilds(int& left, int first, int last, int rows, const Window* refuse_on) {
    bool refused = false;
    // (Every visit marks its cell, or refuses and so ends the draws.)
    draw_unmarked_cells<true>(
        first, last, rows, [&] { return left > 0 && !refused; },
        [&](int i, int j) {
            if (refuse_on && (*refuse_on)[i][j] == R_0W) {
                refused = true;
                return;
            }
            mark_cell(i, j, R_0W);
            --left;
        });
    return !refused;
}

int OutcomeSearch::same_rows(int first, int last) const {
    const auto& rows = tables_.shape->symbol_su;
    for (int i = first + 1; i <= last; ++i)
        if (rows[size_t(i)] != rows[size_t(first)]) return 0;
    return std::min(rows[size_t(first)], MAX_ROWS);
}

void OutcomeSearch::mark_random_cells(int n, int first, int last, int kind) {
    int left = n;
    draw_unmarked_cells<true>(
        first, last, 0, [&] { return left > 0; },
        [&](int i, int j) {
            mark_cell(i, j, kind);
            --left;
        });
    CbStr.sym_su = left;
}

void OutcomeSearch::mark_random_reels(int n, int first, int last, int kind) {
    int left = n;
    draw_unmarked_reels<true>(
        first, last, [&] { return left > 0; },
        [&](int i) {
            mark_reel(i, kind);
            --left;
        });
    CbStr.sym_su = left;
}

bool OutcomeSearch::last_free_spin() const { return pub_static::freestr.su == 1; }

void OutcomeSearch::clear_overlay(bool with_act, int kind) {
    holds_pending_ = false;
    if (with_act) {
        // Every event try clears the whole overlay: one 8-byte store a cell
        // writes stat, act and reelkind at once (the bytes between them are
        // padding), where the fields one by one take three.
        static_assert(offsetof(WILD_STR, stat) == 0 && offsetof(WILD_STR, act) == 1 &&
                      offsetof(WILD_STR, reelkind) == 4 && sizeof(int) == 4 &&
                      std::endian::native == std::endian::little);
        const uint64_t kCleared = uint64_t{static_cast<uint32_t>(kind)} << 32;  // stat, act false; reelkind
        for (auto& reel : wild_str)
            for (auto& cell : reel) std::memcpy(static_cast<void*>(&cell), &kCleared, sizeof kCleared);
        return;
    }
    for (auto& reel : wild_str) {
        for (auto& cell : reel) {
            cell.stat = false;
            cell.reelkind = kind;
        }
    }
}

int OutcomeSearch::hold_cells(int a, int b, int c) {
    int held = 0;
    for (int i = 0; i < REEL_COUNT; ++i) {
        const unsigned rows = scorer_.own_rows_showing(i, reeldim[i], a, b, c);
        held_rows_[i] = static_cast<uint8_t>(rows);
        held += ROWS_SET[rows];
    }
    std::memcpy(held_window_, reeldim, sizeof held_window_);
    holds_pending_ = true;
    return held;
}

void OutcomeSearch::write_held_cells() {
    holds_pending_ = false;
    for (int i = 0; i < REEL_COUNT; ++i)
        for (int r = 0; r < MAX_ROWS; ++r)
            if (held_rows_[i] >> r & 1u) {
                WILD_STR& w = wild_str[i][r];
                w.stat = w.act = true;
                w.reelkind = held_window_[i][r];
            }
}

void OutcomeSearch::give_back_show_amount() {
    cbox.GetJumsu += cbox.bonusjum;
    cbox.bonusjum = 0;
}

void OutcomeSearch::note_drop(DropBy by) {
    if (notes_.drop_try >= 0) return;
    notes_.drop_kind = cbox.event1kind;
    // The give-up and the bounded path follow a cycle's last try.
    const bool on_try = by == DropBy::drop_try;
    notes_.drop_try = on_try ? CbStr.cnt : params_.loop_limit;
    notes_.drop_cycle = on_try ? cycles_ : cycles_ - 1;
    notes_.drop_by = by;
}

void OutcomeSearch::drop_event(DropBy by) {
    if (cbox.event1sw && event_never_dropped()) return;
    if (cbox.event1sw) note_drop(by);
    cbox.event1sw = false;
    clear_overlay(true);
    give_back_show_amount();
    take_reach();
}

void OutcomeSearch::Cbox_DropEvent() {
    if (cbox.event1sw && event_never_dropped()) return;
    if (cbox.event1sw || cbox.event1kind > 0) note_drop(DropBy::drop_try);
    cbox.event1sw = false;
    cbox.event1kind = -1;
    clear_overlay(false);
    give_back_show_amount();
    take_reach();
}

// ---------------------------------------------------------------- the build

void OutcomeSearch::begin_build() {
    CbStr.cnt = 0;
    gate_cycle_ = -1;
    gate_checked_ = false;
    CbStr.next_sw = true;
    CbStr.sym_kind = 0;
    CbStr.sym_su = 0;
    cycles_ = 0;
    cycle_bound_ = params_.max_cycles;
    fallback_ = false;
    unpayable_ = false;
    skipped_tries_ = 0;
    claimed_until_ = -1;
    notes_ = SearchNotes{};
    rows_said_cycle_ = -1;
    most_win_ = most_line_win();
    // (Nothing sets a reel's wild switch during a build: it is cleared once.)
    for (int i = 0; i < REEL_COUNT; ++i) reelstr_[i].wildsw = false;
}

void OutcomeSearch::Cbox() {
    begin_build();
    const auto& fs = pub_static::freestr;
    const bool last_pays = params_.free_spin_rule == FreeSpinRule::last_or_big_point && fs.su == 1;
    payout_spin_ = pub_static::playstr.freespinsw && (last_pays || fs.su == fs.big_point);
    notes_.big_point = fs.big_point;
    notes_.last = last_free_spin();
    notes_.payout = payout_spin_;

    Cbox_Getjumsu();
    notes_.win_sw = fs.win_sw;
    if (cbox.GetJumsu < 0) {
        // A faulty answer: nothing can pay a negative amount.
        engine::log_debug("cbox: negative target " + std::to_string(cbox.GetJumsu) + " taken as 0");
        cbox.GetJumsu = 0;
    }
    spin_amount_ = cbox.GetJumsu;
    Cbox_BonusAndJumsuSet();
    CboxEventSet();
    cbox.AddwinSw = false;
    if (params_.check_award_room && cbox.freespin && cbox.freesu > 3 && cbox.freesu > award_bonus_room()) {
        // No window of this situation shows that many bonus symbols: rather
        // than a cycle of tries that cannot succeed, the award the search
        // falls back to after one (3 bonus symbols) right away.
        award_of_three("cannot show here");
    }
    if (!cbox.event1sw && unpayable_settles_at_once() && free_spin_amount_unplaceable()) {
        // No try could take a window for it: rather than spend cycles up to
        // the give-up (or the cycle bound), the spin settles now.
        unpayable_ = true;
        enter_fallback();
    }

    take_reach();
    search();
    notes_.addwin_sw = cbox.AddwinSw;
    if (!cbox.freespin) notes_.award = AwardFrom::none;
    else if (notes_.award == AwardFrom::none) notes_.award = AwardFrom::own;

    auto& ps = pub_static::playstr;
    ps.jumsu = session::to_points(int64_t{cbox.GetJumsu} * ps.gamelevel, "line win times the bet level");
    ps.addjumsu = session::to_points(int64_t{cbox.AddJumsu} * ps.gamelevel, "extra win times the bet level");
    if (params_.preview_in_build)
        Cbox_YegoSet();
    else
        cbox.yegonum = 0;
}

int OutcomeSearch::spin_target() {
    if (pub_static::GAME_TEST_MODE) return test_jumsu;
    if (params_.preview_target && pub_static::loginstr.SeverPlayMode == 4) {
        const int level = pub_static::playstr.gamelevel;
        return level == 0 ? 0 : pub_static::stgs.iPreRevealWinValue / level;
    }
    return pub_static::stgs.iPlayWin;
}

void OutcomeSearch::Cbox_Getjumsu() {
    CbStr.rnd = 0;
    if (!pub_static::playstr.freespinsw) {
        cbox.GetJumsu = spin_target();
        return;
    }
    auto& fs = pub_static::freestr;
    cbox.GetJumsu = 0;
    fs.win_sw = false;
    if (payout_spin_ && params_.free_spin_rule == FreeSpinRule::big_point_only) {
        cbox.GetJumsu = fs.jumsu;
        fs.jumsu = 0;
    } else if (payout_spin_) {
        // The bank pays out on this spin, unless a retrigger draw by its size hits.
        const int bank = fs.jumsu;
        int odds = 0;
        if (bank >= threshold(5000)) odds = 2;
        else if (bank >= threshold(2000)) odds = 5;
        else if (bank >= threshold(1000)) odds = 20;
        else if (bank >= threshold(500)) odds = 100;
        else if (bank >= threshold(200)) odds = 500;
        if (params_.retrigger_draw) CbStr.rnd = odds ? engine::Random::Range(0, odds) : 0;
        if (CbStr.rnd == 1) {
            cbox.freespin = true;
            cbox.freesu = 3;
            notes_.award = AwardFrom::drawn;
            if (params_.retrigger_sizes_award) Cbox_SetFreeSpinWinSu(bank);
            Cbox_SetFreeSpinBigPoint();
        } else {
            cbox.GetJumsu = bank;
            fs.jumsu = 0;
        }
    } else if (params_.win_sw == SearchPolicy::WinSwitch::never) {
        // Never switched: such a spin pays nothing.
    } else if (params_.win_sw == SearchPolicy::WinSwitch::always) {
        fs.win_sw = true;
    } else {
        CbStr.rnd = engine::Random::Range(0, params_.win_sw_odds);
        if (CbStr.rnd == 1) fs.win_sw = true;
    }
}

void OutcomeSearch::Cbox_BonusAndJumsuSet() {
    const int target = cbox.GetJumsu;
    const bool always = params_.award_always_from && !pub_static::playstr.freespinsw &&
                        target >= threshold(*params_.award_always_from);
    bool drawn = false;
    if (always && !params_.sure_award_draws)
        CbStr.eventsw = 0;
    else
        drawn = award_draw();
    if (!drawn && !always) return;
    notes_.award = always ? AwardFrom::always : AwardFrom::drawn;
    award_target();
}

void OutcomeSearch::award_target() {
    const int target = cbox.GetJumsu;
    cbox.freespin = true;
    cbox.freesu = 3;
    if (params_.sizes_award) Cbox_SetFreeSpinWinSu(target);
    Cbox_SetFreeSpinBigPoint();
    pub_static::freestr.jumsu = target;
    cbox.GetJumsu = 0;
}

void OutcomeSearch::Cbox_SetFreeSpinWinSu(int jumsu) {
    static constexpr int from_5000[10] = {4, 3, 4, 3, 5, 3, 3, 3, 4, 3};
    static constexpr int from_2000[10] = {4, 3, 3, 3, 3, 3, 4, 3, 3, 3};
    static constexpr int from_300[10] = {3, 3, 3, 3, 3, 3, 3, 3, 3, 3};
    if (jumsu >= pub_static::ConvertJumsu(5000)) cbox.freesu = from_5000[engine::Random::Range(0, 10)];
    else if (jumsu >= pub_static::ConvertJumsu(2000)) cbox.freesu = from_2000[engine::Random::Range(0, 10)];
    else if (jumsu >= pub_static::ConvertJumsu(300)) cbox.freesu = from_300[engine::Random::Range(0, 10)];
    else if (jumsu >= pub_static::ConvertJumsu(70)) cbox.freesu = 3;
}

void OutcomeSearch::Cbox_SetFreeSpinBigPoint() {
    auto& fs = pub_static::freestr;
    if (cbox.freesu == 5) fs.big_point = engine::Random::Range(2, 10);
    else if (cbox.freesu == 4) fs.big_point = engine::Random::Range(2, 7);
    else fs.big_point = engine::Random::Range(2, 5);
}

void OutcomeSearch::CboxEventSet() {
    cbox.evsymbol_kind1 = -1;
    cbox.evsymbol_kind2 = -1;
    cbox.evsymbol_kind3 = -1;
    cbox.event1kind = 0;
    cbox.event1sw = false;
    clear_overlay(false);
    draw_event_choice();
}

void OutcomeSearch::CboxAddWinSet() {
    if ((pub_static::ADDWIN_USE || !params_.addwin_needs_switch) && !cbox.freespin && cbox.GetJumsu > 0 && !pub_static::playstr.freespinsw)
        cbox.AddwinSw = true;
}

void OutcomeSearch::Cbox_YegoSet() { cbox.yegonum = 0; }

// ---------------------------------------------------------------- one try

template <int ROWS>
void OutcomeSearch::fill_reel(int i) {
    // Row k (0 at the top) shows strip position num + ROWS - 1 - k: the window
    // reads the strip upwards from its bottom row.
    const int n = reelstr_[i].num;
    const auto& strip = (*tables_.D_REEL)[i];
    for (int k = 0; k < ROWS; ++k) {
        int p = n + ROWS - 1 - k;
        if (p >= STRIP_LENGTH) p -= STRIP_LENGTH;
        reeldim[i][k] = strip[p];
        reelloc[i][k] = p;
    }
}

void OutcomeSearch::Cbox_GetReel3(int i) { fill_reel<3>(i); }
void OutcomeSearch::Cbox_GetReel4(int i) { fill_reel<4>(i); }

void OutcomeSearch::copy_window_to_attr() { std::memcpy(reelattr, reeldim, sizeof reelattr); }

void OutcomeSearch::fill_window() {
    // The rows each reel shows (3 or 4, as Cbox_GetReel3 and Cbox_GetReel4
    // fill them), copied from the prepared faces of its stop.
    for (int i = 0; i < REEL_COUNT; ++i) {
        // A hook may have moved a stop; keep it on the strip.
        int& n = reelstr_[i].num;
        n = on_strip(n);
        stops_[i] = n;
        // Rows below the reel's own are 0 in the prepared faces, as they stay
        // in a window that was never written there.
        const LineScorer::Face& f = scorer_.stop_face(i, n);
        std::memcpy(reeldim[i], f.cell, sizeof f.cell);
    }
    wild_marked_ = false;
    fill_.reels = 0;
}

void OutcomeSearch::fill_locations() {
    // (Nothing in a try reads them: they are written once a window is kept.)
    for (int i = 0; i < REEL_COUNT; ++i) {
        const int rows = tables_.shape->symbol_su[i];
        const int n = reelstr_[i].num;
        for (int k = 0; k < MAX_ROWS; ++k) reelloc[i][k] = k < rows ? (n + rows - 1 - k) % STRIP_LENGTH : 0;
    }
}

void OutcomeSearch::draw_stops() {
    engine::Random::Ranges(0, STRIP_LENGTH, stops_, REEL_COUNT);
    use_stops();
}

void OutcomeSearch::use_stops() {
    for (int i = 0; i < REEL_COUNT; ++i) reelstr_[i].num = stops_[i];
}

bool OutcomeSearch::try_uses_window() {
    if (cbox.event1sw) return true;
    return pub_static::playstr.freespinsw &&
           (params_.free_spin_overlay || params_.free_spin_event_every_try || params_.free_spin_wilds.max > 0);
}

int OutcomeSearch::award_bonus_room() const {
    int most[REEL_COUNT];
    int room = 0;
    for (int i = 0; i < REEL_COUNT; ++i) {
        most[i] = scorer_.reel_bonus_max(i);
        room += most[i];
    }
    if (!pub_static::playstr.freespinsw || !params_.free_spin_overlay) return room;
    // The overlay's reels show no bonus symbol; at worst it covers the reels
    // that could show the most.
    std::sort(most, most + REEL_COUNT);
    for (int n = 0; n < params_.free_spin_overlay_min_reels && n < REEL_COUNT; ++n) room -= most[REEL_COUNT - 1 - n];
    return room;
}

void OutcomeSearch::Cbox_TryEvent() {
    if (cbox.event1sw) {
        clear_overlay(true, params_.event_overlay_kind);
        CbStr.sym_kind = 0;
        CbStr.sym_su = 0;
        Cbox_EventRewrite();
    }
    if (params_.mystery_change && !params_.rewrite_first) Cbox_MysteryChange();
    if (cbox.event1sw) Cbox_EventGuard();
}

void OutcomeSearch::Cbox_MysteryChange() {
    if (params_.mystery_change) reveal_mystery(engine::Random::Range(0, 10));
}

int OutcomeSearch::reveal_mystery(int symbol) {
    cbox.changedsymbol = symbol;
    const int n = games::reveal_mystery(reeldim, tables_, symbol, true);
    cbox.changeevsw = n > 0;
    return n;
}

int OutcomeSearch::count_mystery() const {
    return count_cells(reeldim, tables_, R_QB, R_EB);
}

bool OutcomeSearch::stops_show_mystery() const {
    for (int i = 0; i < REEL_COUNT; ++i) {
        const LineScorer::Face& f = scorer_.stop_face(i, stops_[i]);
        for (int k = 0; k < tables_.shape->symbol_su[i]; ++k)
            if (f.cell[k] == R_QB || f.cell[k] == R_EB) return true;
    }
    return false;
}

void OutcomeSearch::Cbox_EventGuard() {
    CbStr.free_su_check = attr_bonus();
    if (CbStr.free_su_check > 2) CbStr.next_sw = false;
}

uint32_t OutcomeSearch::gate_counts() {
    const int freesu = CbStr.freesu;
    const bool freecheck = cbox.freecheck;
    uint32_t counts = 0;
    for (int n = 0; n <= bonus_stops_.most(); ++n)
        if (Cbox_BonusGate(n)) counts |= 1u << n;
    CbStr.freesu = freesu;
    cbox.freecheck = freecheck;
    return counts;
}

OutcomeSearch::Gated OutcomeSearch::gated_counts(bool window) {
    uint32_t counts = gate_counts();
    // A filled window shows at most its stops' bonus symbols: stops of any
    // count from the least the gate takes up may pass.
    if (window && counts != 0) counts = ~0u << std::countr_zero(counts);
    return Gated{counts, bonus_stops_.tuples(counts)};
}

int OutcomeSearch::stops_bonus() const {
    int n = 0;
    for (int i = 0; i < REEL_COUNT; ++i) n += scorer_.stop_bonus(i, stops_[i]);
    return n;
}

OutcomeSearch::GatedTry OutcomeSearch::gated_try(bool window) {
    // (Whether a try is gated changes only between cycles, where the check
    // is cleared too.)
    gate_checked_ = false;
    if (fallback_ || params_.mystery_change) return GatedTry::plain;
    const int at = CbStr.cnt;
    // (A try the schedule steps in on is made as it comes.)
    if (at == params_.addwin_try || (params_.event_drop_try && at == *params_.event_drop_try)) return GatedTry::plain;
    if (window ? !params_.window_adds_no_bonus : !cbox.freespin) return GatedTry::plain;
    // What the gate takes stands for a stretch of the schedule: it is taken
    // once a stretch (every try made: anew for each, to check it).
    const bool leave_out = params_.skip_unreachable_tries;
    if (!leave_out || gate_cycle_ != cycles_ || at >= gate_until_) {
        gated_ = gated_counts(window);
        gate_cycle_ = leave_out ? cycles_ : -1;
        gate_until_ = next_step(false);
        gate_plain_ = leave_out && !cbox.freespin && gated_.tuples > BonusStops::ALL_TUPLES / 4;
    }
    // Where many tuples show a count the gate takes, little is left out.
    if (gated_.tuples > BonusStops::ALL_TUPLES / 4) return GatedTry::plain;
    if (!leave_out) {
        gate_checked_ = true;
        checked_counts_ = gated_.counts;
        return GatedTry::plain;
    }
    const int next = gate_until_;
    const int64_t refused = gated_.tuples == 0
                                ? INT64_MAX
                                : BonusStops::refused_before(static_cast<double>(gated_.tuples) /
                                                             static_cast<double>(BonusStops::ALL_TUPLES));
    if (refused >= next - at) {
        skipped_tries_ += next - at;
        CbStr.cnt = next - 1;
        return GatedTry::none_before_step;
    }
    skipped_tries_ += static_cast<int>(refused);
    CbStr.cnt = at + static_cast<int>(refused);
    bonus_stops_.draw(gated_.counts, stops_);
    use_stops();
    return GatedTry::drawn;
}

bool OutcomeSearch::Cbox_Try() {
    window_cols_ready_ = false;
    skip_to_ = -1;
    holds_pending_ = false;
    bool window;
    // (Outside an award, a window try of a stretch whose gate takes enough
    // counts is made as it comes, without the gate's call.)
    const bool gate_plain = gate_plain_ && gate_cycle_ == cycles_ && CbStr.cnt < gate_until_;
    if (cbox.freespin || (params_.window_adds_no_bonus && !gate_plain)) [[unlikely]] {
        window = try_uses_window();
        switch (gated_try(window)) {
        case GatedTry::none_before_step:
            return false;
        case GatedTry::plain:
            draw_stops();
            break;
        case GatedTry::drawn:
            break;
        }
    } else {
        // (Most tries carry no award: they draw their stops at once.)
        draw_stops();
        window = try_uses_window();
    }
    if (params_.mystery_change) cbox.changeevsw = false;
    const bool full = window || (params_.mystery_change && stops_show_mystery());
    attr_shows_stops_ = false;
    if (full) {
        Cbox_TryStops();
        fill_window();
        Cbox_TryFilled();
        copy_window_to_attr();
    }
    const bool dropping = event_drops_now();
    if (params_.rewrite_first) {
        CbStr.next_sw = true;
        try_rewrite(full, dropping);
        try_count_steps(dropping);
    } else {
        try_count_steps(dropping);
        CbStr.next_sw = true;
        try_rewrite(full, dropping);
    }
    // (With mystery_change and without rewrite_first the event step has run
    // it before its guard.)
    if (full && (!params_.mystery_change || params_.rewrite_first)) Cbox_MysteryChange();
    // (Past its try nothing tells what reelattr shows.)
    attr_shows_stops_ = false;
    return check_try(cbox.GetJumsu, full);
}

void OutcomeSearch::drop_event_unless_kept(DropBy by) {
    if (!(event_never_dropped() && cbox.event1sw)) drop_event(by);
}

bool OutcomeSearch::event_drops_now() const {
    const std::optional<int> drop = params_.event_drop_try;
    return drop && (CbStr.cnt == *drop || (params_.event_drop_every_try && CbStr.cnt > *drop)) &&
           !event_never_dropped();
}

void OutcomeSearch::try_count_steps(bool dropping) {
    if (dropping && cbox.event1sw) Cbox_DropEvent();
    if (CbStr.cnt == params_.addwin_try) CboxAddWinSet();
}

void OutcomeSearch::try_rewrite(bool full, bool dropping) {
    if (!full) {
        Cbox_TryPlain();
        return;
    }
    const bool free = pub_static::playstr.freespinsw;
    if (free && params_.free_spin_wilds.max > 0 && !lay_free_spin_wilds()) CbStr.next_sw = false;
    if (free && params_.free_spin_bonus_guard && !cbox.freespin && attr_bonus() >= 3) CbStr.next_sw = false;
    if (free && params_.free_spin_overlay) Cbox_FreeSpinOverlay();
    if (free && params_.free_spin_event_every_try && !(dropping && params_.event_drop_every_try))
        cbox.event1sw = true;
    Cbox_TryEvent();
}

void OutcomeSearch::search() {
    for (;;) {
        if (Cbox_Try()) {
            if (CbStr.cnt < claimed_until_) ++broken_skips_;
            notes_.accepted_try = CbStr.cnt;
            notes_.cycle = cycles_;
            return;
        }
        if (skip_to_ > CbStr.cnt + 1) {
            // No try before skip_to_ can be taken (the rule said so). With
            // every try made, each of them says so again: a span is counted
            // once.
            skipped_tries_ += std::max(0, skip_to_ - std::max(CbStr.cnt + 1, claimed_until_));
            if (params_.skip_unreachable_tries) CbStr.cnt = skip_to_ - 1;
            else claimed_until_ = std::max(claimed_until_, skip_to_);
        }
        if (++CbStr.cnt < params_.loop_limit) continue;
        claimed_until_ = -1;
        if (cycle_missed()) return;
    }
}

int OutcomeSearch::most_line_win() const {
    const int64_t most = int64_t{pub_static::ConvertJumsu(scorer_.most_raw_pay())} * most_line_win_multiplier();
    return static_cast<int>(std::min<int64_t>(most, INT32_MAX));
}

void OutcomeSearch::take_reach() {
    const TryReach reach = try_reach();
    int raw = scorer_.most_raw_pay();
    if (!reach.anything) {
        KeptReach* kept = nullptr;
        for (KeptReach& k : kept_reach_)
            if (k.raw >= 0 && std::memcmp(&k.writes, &reach.writes, sizeof k.writes) == 0) kept = &k;
        if (!kept) {
            kept = &kept_reach_[kept_next_];
            kept_next_ = (kept_next_ + 1) % static_cast<int>(std::size(kept_reach_));
            kept->writes = reach.writes;
            kept->raw = scorer_.most_raw_pay_showing(reach.writes);
        }
        raw = kept->raw;
    }
    const int64_t most = int64_t{pub_static::ConvertJumsu(raw)} * std::max(1, reach.most_multiplier);
    most_win_ = static_cast<int>(std::min<int64_t>(most, INT32_MAX));
}

int OutcomeSearch::next_step(bool with_close) const {
    int next = params_.loop_limit;
    const auto step = [&](int at) {
        if (at > CbStr.cnt && at < next) next = at;
    };
    step(params_.addwin_try);
    if (params_.event_drop_try) step(*params_.event_drop_try);
    if (with_close && params_.close_win_try) step(*params_.close_win_try);
    return next;
}

void OutcomeSearch::no_try_below_until_step(bool closing, int64_t least_close) {
    if (fallback_ || !own_check_default_) return;
    skip_to_ = next_step(!closing && least_close <= most_win_);
}

bool OutcomeSearch::every_row_says_none() {
    const int until = next_step(false);
    if (rows_said_cycle_ != cycles_ || rows_said_until_ != until) {
        rows_said_ = 0;
        rows_said_cycle_ = cycles_;
        rows_said_until_ = until;
    }
    rows_said_ |= event_rows_apply() ? EVENT_ROWS : PLAIN_ROWS;
    const unsigned may = rows_tries_may_take();
    return (rows_said_ & may) == may;
}

LineScorer::Result OutcomeSearch::score_window() {
    if (!window_cols_ready_) window_columns();
    window_cols_ready_ = false;
    return LineScorer::Result{scorer_.raw_pay(try_cols_), try_cols_.bonus};
}

bool OutcomeSearch::Cbox_WinCheck(int jumsu) { return check_try(jumsu, true); }

bool OutcomeSearch::check_try(int target, bool from_window) {
    CbStr.jumsuhap = 0;
    CbStr.freesu = 0;
    cbox.AddJumsu = 0;
    // (A try scored from its stops is no own check's to decide.)
    own_check_default_ = !from_window;
    if (!CbStr.next_sw) return false;
    if (from_window) {
        bool accepted = false;
        if (Cbox_OwnCheck(target, accepted)) {
            if (accepted) {
                if (holds_pending_) write_held_cells();
                pub_static::playstr.line_num = 0;
                fill_locations();
            }
            return accepted;
        }
    }

    // The bonus symbols must agree with the award; they are counted before
    // the lines, which most tries of an award's search need not be scored for.
    if (from_window) {
        window_columns();
        window_cols_ready_ = true;
    } else {
        scorer_.columns_of_stops(stops_, try_cols_);
    }
    if (!Cbox_BonusGate(try_cols_.bonus)) return false;
    // (Made in full, a try of a count that gated_try() would have left out
    // must never pass.)
    if (gate_checked_ && !(checked_counts_ >> stops_bonus() & 1u)) ++broken_skips_;

    const int raw = from_window ? score_window().raw : scorer_.raw_pay(try_cols_);
    window_cols_ready_ = false;
    const int linewin = pub_static::ConvertJumsu(raw) * (fallback_ ? 1 : line_win_multiplier());
    CbStr.jumsuhap = linewin;

    if (fallback_) {
        // Bounded path: any line win up to the amount; the rest is extra win,
        // or goes back to the bank on a free spin other than the last.
        if (linewin > target) return false;
        cbox.GetJumsu = linewin;
        settle_rest(target - linewin);
        took(unpayable_ ? AcceptRow::unpayable : AcceptRow::bounded);
    } else if (!Cbox_Accept(target, linewin)) {
        return false;
    }

    if (holds_pending_) write_held_cells();
    pub_static::playstr.line_num = 0;
    if (!from_window) {
        fill_window();
        copy_window_to_attr();
    }
    fill_locations();
    scorer_.write_lines(reeldim, LineStr.data());
    return true;
}

bool OutcomeSearch::Cbox_BonusGate(int bonus) {
    const bool freecheck = bonus >= 3;
    CbStr.freesu = freecheck ? bonus : 0;
    cbox.freecheck = freecheck;
    if (!params_.bonus_agreement) return true;
    if (cbox.freespin) return freecheck && CbStr.freesu == cbox.freesu;
    return !freecheck;
}

bool OutcomeSearch::accept_award(int h) {
    // No line win, or a small one taken from the bank.
    int& bank = pub_static::freestr.jumsu;
    if (h == 0) {
        cbox.GetJumsu = 0;
        return took(AcceptRow::award);
    }
    if (h > 0 && h <= pub_static::playstr.gamebet && h <= bank) {
        cbox.GetJumsu = h;
        bank -= h;
        return took(AcceptRow::award);
    }
    return false;
}

// ---------------------------------------------------------------- second searches

void OutcomeSearch::keep(Snapshot& s) const {
    for (int i = 0; i < REEL_COUNT; ++i) s.stops[i] = reelstr_[i].num;
    std::memcpy(s.reeldim, reeldim, sizeof reeldim);
    std::memcpy(s.reelloc, reelloc, sizeof reelloc);
    std::memcpy(s.reelattr, reelattr, sizeof reelattr);
    std::copy(&wild_str[0][0], &wild_str[0][0] + REEL_COUNT * MAX_ROWS, &s.wild_str[0][0]);
    s.cbox = cbox;
}

void OutcomeSearch::restore(const Snapshot& s) {
    for (int i = 0; i < REEL_COUNT; ++i) reelstr_[i].num = s.stops[i];
    std::memcpy(reeldim, s.reeldim, sizeof reeldim);
    std::memcpy(reelloc, s.reelloc, sizeof reelloc);
    std::memcpy(reelattr, s.reelattr, sizeof reelattr);
    std::copy(&s.wild_str[0][0], &s.wild_str[0][0] + REEL_COUNT * MAX_ROWS, &wild_str[0][0]);
    cbox = s.cbox;
}

LineScorer::Result OutcomeSearch::score_laid_window() {
    // (The stops are kept on the strip, as a try's are: the window is
    // compared with their faces.)
    for (int i = 0; i < REEL_COUNT; ++i) stops_[i] = on_strip(reelstr_[i].num);
    window_cols_ready_ = false;
    return score_window();
}

int OutcomeSearch::pub_static_convert(int raw) { return pub_static::ConvertJumsu(raw); }

OutcomeSearch::SecondResult OutcomeSearch::finish_second(int linewin, bool exhausted) {
    pub_static::playstr.line_num = 0;
    scorer_.write_lines(reeldim, LineStr.data());
    if (exhausted)
        engine::log_debug("cbox: second search spent; the best window within the amount pays " +
                          std::to_string(linewin));
    return SecondResult{linewin, exhausted};
}

// ---------------------------------------------------------------- misses

bool OutcomeSearch::Cbox_GiveUp() {
    auto& fs = pub_static::freestr;
    const GiveUpRule rule = params_.give_up;
    const bool go_on =
        rule != GiveUpRule::retrigger && (pub_static::playstr.freespinsw || cbox.GetJumsu <= 0);
    if (!go_on || rule != GiveUpRule::keep_event_go_on) drop_event_unless_kept(DropBy::give_up);
    if (go_on) return true;  // another cycle
    if (pub_static::playstr.freespinsw) {
        // A retrigger carrying a bank or an amount that no line win can meet
        // would come back on every later spin of the feature: end here.
        if (!cbox.freespin && free_spin_amount_unplaceable()) return false;
        if (!cbox.freespin) notes_.award = AwardFrom::give_up;
        cbox.freespin = true;
        cbox.freesu = 3;
        fs.jumsu += cbox.GetJumsu + cbox.AddJumsu;
    } else if (cbox.GetJumsu > 0) {
        if (!cbox.freespin) notes_.award = AwardFrom::give_up;
        cbox.freespin = true;
        cbox.freesu = 3;
        cbox.AddwinSw = false;
        fs.jumsu = cbox.GetJumsu + cbox.AddJumsu;
    } else {
        return true;  // a target of 0: another cycle
    }
    cbox.GetJumsu = 0;
    cbox.AddJumsu = 0;
    Cbox_SetFreeSpinBigPoint();
    return true;
}

bool OutcomeSearch::cycle_missed() {
    CbStr.cnt = 0;
    gate_checked_ = false;
    ++cycles_;
    if (fallback_) {
        accept_last_resort();
        return true;
    }
    // Without a give-up, a free spin that no line win pays exactly settles
    // after its first cycle.
    const bool settle = params_.give_up != GiveUpRule::never ? !Cbox_GiveUp() : free_spin_amount_never_exact();
    if (!settle && cycles_ >= cycle_bound_ && cbox.freespin && cbox.freesu > 3) {
        // The bound is spent on an award's 4 or 5 bonus symbols: the award
        // of 3 carries the same bank, with cycles of its own.
        award_of_three("found no layout in " + std::to_string(cycles_) + " cycles");
        cycle_bound_ = cycles_ + params_.max_cycles;
    } else if (cycles_ >= cycle_bound_ || settle) {
        enter_fallback();
    }
    // (The give-up may have dropped the event or laid another.)
    take_reach();
    return false;
}

void OutcomeSearch::award_of_three(const std::string& why) {
    engine::log_debug("cbox: an award of " + std::to_string(cbox.freesu) + " bonus symbols " + why + "; 3 instead");
    cbox.freesu = 3;
    Cbox_SetFreeSpinBigPoint();
}

void OutcomeSearch::enter_fallback() {
    Cbox_EnterFallback();
    fallback_ = true;
    drop_event_unless_kept(DropBy::bounded);
    cbox.AddwinSw = false;
    auto& fs = pub_static::freestr;
    int owed = cbox.GetJumsu + cbox.AddJumsu;
    if (cbox.freespin) {
        // The award (or retrigger) cannot be shown: its amount is paid now. A
        // retrigger on a pay-out spin gives the bank back to this spin.
        if (!pub_static::playstr.freespinsw || payout_spin_) {
            owed += fs.jumsu;
            fs.jumsu = 0;
        }
        cbox.freespin = false;
        cbox.freesu = 0;
    }
    cbox.GetJumsu = owed;
    cbox.AddJumsu = 0;
    const std::string why = unpayable_ ? "no row of this free spin can pay it; settled at once: "
                                       : "no layout after " + std::to_string(cycles_) +
                                             (cycles_ == 1 ? " cycle; " : " cycles; ");
    const std::string settled = !rest_to_bank() ? std::to_string(owed) + " paid beside the lines"
                                : owed > 0      ? std::to_string(owed) + " less the lines' win goes back to the bank"
                                                : "nothing to pay, the bank kept";
    engine::log_debug("cbox: " + why + settled);
}

bool OutcomeSearch::free_spin_amount_never_exact() const {
    if (!pub_static::playstr.freespinsw || cbox.freespin) return false;
    const int T = cbox.GetJumsu + cbox.AddJumsu;
    if (T == 0) return pub_static::freestr.jumsu < scorer_.min_line_pay();
    const int unit = scorer_.line_pay_unit();
    return unit == 0 || T < scorer_.min_line_pay() || T % unit != 0;
}

bool OutcomeSearch::rest_to_bank() const { return pub_static::playstr.freespinsw && !last_free_spin(); }

void OutcomeSearch::settle_rest(int rest) {
    if (rest_to_bank()) {
        pub_static::freestr.jumsu += rest;
        cbox.AddJumsu = 0;
    } else {
        cbox.AddJumsu = rest;
    }
}

void OutcomeSearch::accept_last_resort() {
    // Not even a window without the award's bonus symbols and within the amount
    // turned up: keep the last window, show no line and pay it all as extra win.
    if (!try_uses_window()) {
        fill_window();
        copy_window_to_attr();
    }
    fill_locations();
    for (auto& line : LineStr) line = LINE_STR{};
    const int owed = cbox.GetJumsu;
    cbox.GetJumsu = 0;
    settle_rest(owed);
    cbox.freecheck = false;
    CbStr.jumsuhap = 0;
    CbStr.freesu = 0;
    pub_static::playstr.line_num = 0;
    notes_.accepted_try = -1;
    notes_.cycle = cycles_;
    took(AcceptRow::last_resort);
    engine::log_debug("cbox: no window within the amount; " + std::to_string(owed) +
                      (rest_to_bank() ? " back to the bank" : " settled beside the lines") + ", no line shown");
}

}  // namespace games
