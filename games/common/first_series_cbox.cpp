#include "games/common/first_series_cbox.h"

#include <string>

#include "engine/log.h"
#include "engine/random.h"
#include "session/pub_static.h"

namespace games {

FirstSeriesCbox::FirstSeriesCbox(const ReelTables& tables, const CboxParams& params)
    : tables_(tables), params_(params), scorer_(tables) {
    LineStr.assign(static_cast<size_t>(scorer_.lines()), LINE_STR{});
}

void FirstSeriesCbox::set_tables(const ReelTables& tables) {
    tables_ = tables;
    scorer_.rebuild(tables);
    LineStr.assign(static_cast<size_t>(scorer_.lines()), LINE_STR{});
}

int FirstSeriesCbox::GetSymbolAttrKind(int i, int j, int kind) const {
    return kind == 0 ? reeldim[i][j] : reelattr[i][j];
}

void FirstSeriesCbox::SetSymbolAttrKind(int i, int j, int kind) { reelattr[i][j] = kind; }

int FirstSeriesCbox::threshold(int value) const {
    return params_.convert_thresholds ? pub_static::ConvertJumsu(value) : value;
}

bool FirstSeriesCbox::last_free_spin() const { return pub_static::freestr.su == 1; }

void FirstSeriesCbox::clear_overlay(bool with_act) {
    for (auto& reel : wild_str) {
        for (auto& cell : reel) {
            cell.stat = false;
            if (with_act) cell.act = false;
            cell.reelkind = -1;
        }
    }
}

void FirstSeriesCbox::drop_event() {
    cbox.event1sw = false;
    clear_overlay(true);
}

int FirstSeriesCbox::count_bonus(const int (&window)[REEL_COUNT][MAX_ROWS]) const {
    int n = 0;
    for (int i = 0; i < REEL_COUNT; ++i)
        for (int k = 0; k < tables_.shape->symbol_su[i]; ++k)
            if (window[i][k] == R_0B) ++n;
    return n;
}

// ---------------------------------------------------------------- the build

void FirstSeriesCbox::Cbox() {
    CbStr.cnt = 0;
    CbStr.next_sw = true;
    CbStr.sym_kind = 0;
    CbStr.sym_su = 0;
    cycles_ = 0;
    fallback_ = false;
    const auto& fs = pub_static::freestr;
    payout_spin_ = pub_static::playstr.freespinsw && (fs.su == 1 || fs.su == fs.big_point);

    Cbox_Getjumsu();
    if (cbox.GetJumsu < 0) {
        // A faulty answer: nothing can pay a negative amount.
        engine::log_debug("cbox: negative target " + std::to_string(cbox.GetJumsu) + " taken as 0");
        cbox.GetJumsu = 0;
    }
    spin_amount_ = cbox.GetJumsu;
    Cbox_BonusAndJumsuSet();
    CboxEventSet();
    cbox.AddwinSw = false;

    search();

    auto& ps = pub_static::playstr;
    ps.jumsu = cbox.GetJumsu * ps.gamelevel;
    ps.addjumsu = cbox.AddJumsu * ps.gamelevel;
    Cbox_YegoSet();
}

int FirstSeriesCbox::spin_target() {
    if (pub_static::GAME_TEST_MODE) return test_jumsu;
    if (params_.preview_target && pub_static::loginstr.SeverPlayMode == 4) {
        const int level = pub_static::playstr.gamelevel;
        return level == 0 ? 0 : pub_static::stgs.iPreRevealWinValue / level;
    }
    return pub_static::stgs.iPlayWin;
}

void FirstSeriesCbox::Cbox_Getjumsu() {
    CbStr.rnd = 0;
    if (!pub_static::playstr.freespinsw) {
        cbox.GetJumsu = spin_target();
        return;
    }
    auto& fs = pub_static::freestr;
    cbox.GetJumsu = 0;
    fs.win_sw = false;
    if (payout_spin_) {
        // The bank pays out on this spin, unless a retrigger draw by its size hits.
        const int bank = fs.jumsu;
        int odds = 0;
        if (bank >= threshold(5000)) odds = 2;
        else if (bank >= threshold(2000)) odds = 5;
        else if (bank >= threshold(1000)) odds = 20;
        else if (bank >= threshold(500)) odds = 100;
        else if (bank >= threshold(200)) odds = 500;
        CbStr.rnd = odds ? engine::Random::Range(0, odds) : 0;
        if (CbStr.rnd == 1) {
            cbox.freespin = true;
            cbox.freesu = 3;
            Cbox_SetFreeSpinBigPoint();
        } else {
            cbox.GetJumsu = bank;
            fs.jumsu = 0;
        }
    } else {
        CbStr.rnd = engine::Random::Range(0, 3);
        if (CbStr.rnd == 1) fs.win_sw = true;
    }
}

void FirstSeriesCbox::Cbox_BonusAndJumsuSet() {
    CbStr.eventsw = 0;
    if (pub_static::playstr.freespinsw) return;
    const int target = cbox.GetJumsu;
    if (target <= 0) return;
    const auto& bands = params_.award_bands;
    const int* table = nullptr;
    if (target >= threshold(bands[0])) table = eventsel1;
    else if (target >= threshold(bands[1])) table = eventsel2;
    else if (target >= threshold(bands[2])) table = eventsel3;
    else if (target >= threshold(bands[3])) table = eventsel4;
    if (!table) return;
    CbStr.eventsw = table[engine::Random::Range(0, 10)];
    if (CbStr.eventsw != 1) return;
    cbox.freespin = true;
    cbox.freesu = 3;
    if (params_.sizes_award) Cbox_SetFreeSpinWinSu(target);
    Cbox_SetFreeSpinBigPoint();
    pub_static::freestr.jumsu = target;
    cbox.GetJumsu = 0;
}

void FirstSeriesCbox::Cbox_SetFreeSpinWinSu(int jumsu) {
    static constexpr int from_5000[10] = {4, 3, 4, 3, 5, 3, 3, 3, 4, 3};
    static constexpr int from_2000[10] = {4, 3, 3, 3, 3, 3, 4, 3, 3, 3};
    static constexpr int from_300[10] = {3, 3, 3, 3, 3, 3, 3, 3, 3, 3};
    if (jumsu >= pub_static::ConvertJumsu(5000)) cbox.freesu = from_5000[engine::Random::Range(0, 10)];
    else if (jumsu >= pub_static::ConvertJumsu(2000)) cbox.freesu = from_2000[engine::Random::Range(0, 10)];
    else if (jumsu >= pub_static::ConvertJumsu(300)) cbox.freesu = from_300[engine::Random::Range(0, 10)];
    else if (jumsu >= pub_static::ConvertJumsu(70)) cbox.freesu = 3;
}

void FirstSeriesCbox::Cbox_SetFreeSpinBigPoint() {
    auto& fs = pub_static::freestr;
    if (cbox.freesu == 5) fs.big_point = engine::Random::Range(2, 10);
    else if (cbox.freesu == 4) fs.big_point = engine::Random::Range(2, 7);
    else fs.big_point = engine::Random::Range(2, 5);
}

void FirstSeriesCbox::CboxEventSet() {
    cbox.evsymbol_kind1 = -1;
    cbox.evsymbol_kind2 = -1;
    cbox.evsymbol_kind3 = -1;
    cbox.event1kind = 0;
    cbox.event1sw = false;
    clear_overlay(false);
}

void FirstSeriesCbox::CboxAddWinSet() {
    if (pub_static::ADDWIN_USE && !cbox.freespin && cbox.GetJumsu > 0 && !pub_static::playstr.freespinsw)
        cbox.AddwinSw = true;
}

void FirstSeriesCbox::Cbox_YegoSet() { cbox.yegonum = 0; }

// ---------------------------------------------------------------- one try

template <int ROWS>
void FirstSeriesCbox::fill_reel(int i) {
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

void FirstSeriesCbox::Cbox_GetReel3(int i) { fill_reel<3>(i); }
void FirstSeriesCbox::Cbox_GetReel4(int i) { fill_reel<4>(i); }

void FirstSeriesCbox::copy_window_to_attr() {
    for (int i = 0; i < REEL_COUNT; ++i)
        for (int k = 0; k < MAX_ROWS; ++k) reelattr[i][k] = reeldim[i][k];
}

void FirstSeriesCbox::fill_window() {
    for (int i = 0; i < REEL_COUNT; ++i) {
        if (tables_.shape->symbol_su[i] == 4) Cbox_GetReel4(i);
        else Cbox_GetReel3(i);
    }
}

void FirstSeriesCbox::draw_stops() {
    for (int i = 0; i < REEL_COUNT; ++i) {
        stops_[i] = engine::Random::Range(0, STRIP_LENGTH);
        reelstr_[i].num = stops_[i];
        reelstr_[i].wildsw = false;
    }
}

void FirstSeriesCbox::Cbox_TryEvent() {
    if (!cbox.event1sw) return;
    clear_overlay(true);
    CbStr.sym_kind = 0;
    CbStr.sym_su = 0;
    Cbox_EventRewrite();
    Cbox_EventGuard();
}

void FirstSeriesCbox::Cbox_EventGuard() {
    CbStr.free_su_check = count_bonus(reelattr);
    if (CbStr.free_su_check > 2) CbStr.next_sw = false;
}

bool FirstSeriesCbox::Cbox_Try() {
    draw_stops();
    const bool full = try_uses_window();
    if (full) {
        Cbox_TryStops();
        for (int i = 0; i < REEL_COUNT; ++i) {
            // A hook may have moved a stop; keep it on the strip.
            int& n = reelstr_[i].num;
            if (n < 0 || n >= STRIP_LENGTH) n = ((n % STRIP_LENGTH) + STRIP_LENGTH) % STRIP_LENGTH;
            stops_[i] = n;
        }
        fill_window();
        Cbox_TryFilled();
        copy_window_to_attr();
    }
    if (CbStr.cnt == params_.addwin_try) CboxAddWinSet();
    CbStr.next_sw = true;
    if (full) Cbox_TryEvent();
    return check_try(cbox.GetJumsu, full);
}

void FirstSeriesCbox::search() {
    for (;;) {
        if (Cbox_Try()) return;
        if (++CbStr.cnt < params_.loop_limit) continue;
        if (cycle_missed()) return;
    }
}

bool FirstSeriesCbox::Cbox_WinCheck(int jumsu) { return check_try(jumsu, true); }

bool FirstSeriesCbox::check_try(int target, bool from_window) {
    CbStr.jumsuhap = 0;
    CbStr.freesu = 0;
    cbox.AddJumsu = 0;
    if (!CbStr.next_sw) return false;

    const LineScorer::Result r = from_window ? score_window() : scorer_.score_stops(stops_);
    const int linewin = pub_static::ConvertJumsu(r.raw);
    const bool freecheck = r.bonus >= 3;
    CbStr.jumsuhap = linewin;
    CbStr.freesu = freecheck ? r.bonus : 0;
    cbox.freecheck = freecheck;

    // The bonus symbols must agree with the award.
    if (cbox.freespin) {
        if (!freecheck || CbStr.freesu != cbox.freesu) return false;
    } else if (freecheck) {
        return false;
    }

    if (fallback_) {
        // Bounded path: any line win up to the amount; the rest is extra win.
        if (linewin > target) return false;
        cbox.GetJumsu = linewin;
        cbox.AddJumsu = target - linewin;
    } else if (!Cbox_Accept(target, linewin)) {
        return false;
    }

    pub_static::playstr.line_num = 0;
    if (!from_window) {
        fill_window();
        copy_window_to_attr();
    }
    scorer_.write_lines(reeldim, LineStr.data());
    return true;
}

bool FirstSeriesCbox::Cbox_Accept(int target, int linewin) {
    if (cbox.freespin) return accept_award(linewin);
    if (!pub_static::playstr.freespinsw) return accept_base_game(target, linewin);
    if (cbox.event1sw && params_.free_spin_event_rows) return accept_free_spin_event(target, linewin);
    return accept_free_spin(target, linewin);
}

bool FirstSeriesCbox::accept_award(int h) {
    // No line win, or a small one taken from the bank.
    int& bank = pub_static::freestr.jumsu;
    if (h == 0) {
        cbox.GetJumsu = 0;
        return true;
    }
    if (h > 0 && h <= pub_static::playstr.gamebet && h <= bank) {
        cbox.GetJumsu = h;
        bank -= h;
        return true;
    }
    return false;
}

bool FirstSeriesCbox::accept_base_game(int T, int h) {
    if (cbox.event1sw) {
        // An event spin may pay from half of the amount up, the rest as extra win.
        if (!pub_static::ADDWIN_USE) return h == T;
        if (h >= T / 2 && h <= T) {
            cbox.GetJumsu = h;
            cbox.AddJumsu = T - h;
            return true;
        }
        return false;
    }
    if (!cbox.AddwinSw || T <= 0) return h == T;
    if (h > 0 && h <= T) {
        cbox.GetJumsu = h;
        cbox.AddJumsu = T - h;
        return true;
    }
    return false;
}

bool FirstSeriesCbox::accept_free_spin_event(int T, int h) {
    int& bank = pub_static::freestr.jumsu;
    const bool last = last_free_spin();
    if (bank > 0) {
        if (h > 0 && h <= bank) {
            cbox.GetJumsu = h;
            bank -= h;
            cbox.AddJumsu = 0;
            return true;
        }
        return false;
    }
    if (T <= 0) return false;
    if (pub_static::ADDWIN_USE) {
        if (h > 0 && h <= T) {
            cbox.GetJumsu = h;
            if (!last) {
                bank = T - h;
                cbox.AddJumsu = 0;
            } else {
                cbox.AddJumsu = T - h;
            }
            return true;
        }
        return false;
    }
    if (last) return h == T;
    if (h > 0 && h <= T) {
        cbox.GetJumsu = h;
        bank = T - h;
        return true;
    }
    return false;
}

bool FirstSeriesCbox::accept_free_spin(int T, int h) {
    auto& fs = pub_static::freestr;
    int& bank = fs.jumsu;
    const bool last = last_free_spin();
    const bool big_point = fs.su == fs.big_point;
    if (!last && !big_point) {
        // Only a switched spin pays, and then some part of the bank.
        if (fs.win_sw && bank > 0) {
            if (h > 0 && h <= bank) {
                cbox.GetJumsu = h;
                bank -= h;
                return true;
            }
            return false;
        }
        return h == 0;
    }
    if (last) {
        if (pub_static::ADDWIN_USE && h > 0 && h <= T) {
            cbox.GetJumsu = h;
            cbox.AddJumsu = T - h;
            return true;
        }
        return h == T;
    }
    // The big-point spin: more than half of the amount, the rest back into the bank.
    if (T / 2 < h && h <= T) {
        cbox.GetJumsu = h;
        bank = T - h;
        return true;
    }
    return h == T;
}

bool FirstSeriesCbox::free_spin_amount_unplaceable() const {
    // A spin without an amount of its own may pay only from the bank, which no
    // line win meets when it is below the smallest line pay. An amount of its
    // own is never met when it is below the smallest line pay or not a
    // multiple of every line pay's unit.
    const int T = cbox.GetJumsu + cbox.AddJumsu;
    if (T == 0) return pub_static::freestr.jumsu < scorer_.min_line_pay();
    const int unit = scorer_.line_pay_unit();
    return unit == 0 || T < scorer_.min_line_pay() || T % unit != 0;
}

// ---------------------------------------------------------------- misses

bool FirstSeriesCbox::Cbox_GiveUp() {
    drop_event();
    auto& fs = pub_static::freestr;
    if (pub_static::playstr.freespinsw) {
        // A retrigger carrying a bank or an amount that no line win can meet
        // would come back on every later spin of the feature: end here.
        if (!cbox.freespin && free_spin_amount_unplaceable()) return false;
        cbox.freespin = true;
        cbox.freesu = 3;
        fs.jumsu += cbox.GetJumsu + cbox.AddJumsu;
    } else if (cbox.GetJumsu > 0) {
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

bool FirstSeriesCbox::cycle_missed() {
    CbStr.cnt = 0;
    ++cycles_;
    if (fallback_) {
        accept_last_resort();
        return true;
    }
    if (cycles_ >= params_.max_cycles || !Cbox_GiveUp()) enter_fallback();
    return false;
}

void FirstSeriesCbox::enter_fallback() {
    fallback_ = true;
    drop_event();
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
    engine::log_debug("cbox: no layout after " + std::to_string(cycles_) + (cycles_ == 1 ? " cycle; " : " cycles; ") +
                      std::to_string(owed) + " paid beside the lines");
}

void FirstSeriesCbox::accept_last_resort() {
    // Not even a window without the award's bonus symbols and within the amount
    // turned up: keep the last window, show no line and pay it all as extra win.
    if (!try_uses_window()) {
        fill_window();
        copy_window_to_attr();
    }
    for (auto& line : LineStr) line = LINE_STR{};
    cbox.AddJumsu = cbox.GetJumsu;
    cbox.GetJumsu = 0;
    cbox.freecheck = false;
    CbStr.jumsuhap = 0;
    CbStr.freesu = 0;
    pub_static::playstr.line_num = 0;
    engine::log_debug("cbox: no window within the amount; " + std::to_string(cbox.AddJumsu) +
                      " paid beside the lines, no line shown");
}

}  // namespace games
