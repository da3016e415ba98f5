#include "games/common/outcome_search.h"

#include <algorithm>

#include "session/pub_static.h"

namespace games {

// The acceptance rules of the two series.

bool OutcomeSearch::Cbox_Accept(int target, int linewin) {
    if (params_.accept_rule == AcceptRule::second_series) {
        if (cbox.freespin && !params_.award_as_normal_play) {                              // A
            if (params_.award_without_line_win ||
                (params_.retrigger_without_line_win && pub_static::playstr.freespinsw))
                return linewin == 0 && took(AcceptRow::award);
            return accept_award(linewin);
        }
        if (!pub_static::playstr.freespinsw) return accept_normal_play(target, linewin);  // B
        if (cbox.event1sw && params_.free_spin_show_rule) return accept_show_free_spin(target, linewin);  // R
        if (cbox.event1sw && params_.free_spin_event_rows) return accept_bank_event(target, linewin);  // C
        return accept_bank_free_spin(target, linewin);                                      // D, E
    }
    if (cbox.freespin) return accept_award(linewin);
    if (!pub_static::playstr.freespinsw) return accept_base_game(target, linewin);
    if (params().free_spin_rule == FreeSpinRule::big_point_only) return accept_free_spin_bank(target, linewin);
    if (event_rows_apply() && params().free_spin_event_rows) return accept_free_spin_event(target, linewin);
    return accept_free_spin(target, linewin);
}

bool OutcomeSearch::accept_base_game(int T, int h) {
    // (Where a try's hooks choose the rows, the least either rows take.)
    const auto none_below = [&](int least) {
        if (params_.event_switched_by_tries) {
            const int event_least = pub_static::ADDWIN_USE ? T / 2 : T;
            const int plain_least = cbox.AddwinSw && T > 0 ? 1 : T;
            least = std::min(event_least, plain_least);
        }
        no_line_win_below(least, least);
    };
    if (event_rows_apply()) {
        // An event spin may pay from half of the amount up, the rest as extra win.
        if (!pub_static::ADDWIN_USE) {
            if (h != T) none_below(T);
            return h == T && took(AcceptRow::exact);
        }
        if (h >= T / 2 && h <= T) {
            cbox.GetJumsu = h;
            cbox.AddJumsu = T - h;
            return took(AcceptRow::event_half);
        }
        none_below(T / 2);
        return false;
    }
    if (!cbox.AddwinSw || T <= 0) {
        if (h != T) none_below(T);
        return h == T && took(AcceptRow::exact);
    }
    if (h > 0 && h <= T) {
        cbox.GetJumsu = h;
        cbox.AddJumsu = T - h;
        return took(AcceptRow::addwin);
    }
    return false;
}

bool OutcomeSearch::accept_free_spin_event(int T, int h) {
    int& bank = pub_static::freestr.jumsu;
    const bool last = last_free_spin();
    if (bank > 0) {
        if (h > 0 && h <= bank) {
            cbox.GetJumsu = h;
            bank -= h;
            cbox.AddJumsu = 0;
            return took(AcceptRow::bank_part);
        }
        no_line_win_up_to(bank);
        return false;
    }
    const bool pays_nothing = params().free_event_rows_pay_nothing;
    if (T <= 0) {
        if (pays_nothing) return h == 0 && took(AcceptRow::no_win);
        no_line_win_up_to(0);  // (these rows take no window at all)
        return false;
    }
    if (pub_static::ADDWIN_USE) {
        if (pays_nothing && last && h == 0) {
            cbox.GetJumsu = 0;
            cbox.AddJumsu = T;
            return took(AcceptRow::spin_amount);
        }
        if (h > 0 && h <= T) {
            cbox.GetJumsu = h;
            if (!last) {
                bank = T - h;
                cbox.AddJumsu = 0;
            } else {
                cbox.AddJumsu = T - h;
            }
            return took(AcceptRow::spin_amount);
        }
        if (!(pays_nothing && last)) no_line_win_up_to(T);
        return false;
    }
    if (last) {
        if (h != T) no_line_win_up_to(T);
        return h == T && took(AcceptRow::spin_amount);
    }
    if (h > 0 && h <= T) {
        cbox.GetJumsu = h;
        bank = T - h;
        return took(AcceptRow::spin_amount);
    }
    no_line_win_up_to(T);
    return false;
}

bool OutcomeSearch::accept_free_spin(int T, int h) {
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
                return took(AcceptRow::bank_part);
            }
            no_line_win_up_to(bank);
            return false;
        }
        return h == 0 && took(AcceptRow::no_win);
    }
    if (last) {
        if (pub_static::ADDWIN_USE && h > 0 && h <= T) {
            cbox.GetJumsu = h;
            cbox.AddJumsu = T - h;
            return took(AcceptRow::last_spin);
        }
        if (h != T && T > 0) no_line_win_up_to(T);
        return h == T && took(AcceptRow::last_spin);
    }
    // The big-point spin: more than half of the amount, the rest back into the bank.
    if (T / 2 < h && h <= T) {
        cbox.GetJumsu = h;
        bank = T - h;
        return took(AcceptRow::big_point);
    }
    if (h != T && T > 0) no_line_win_up_to(T);
    return h == T && took(AcceptRow::big_point);
}

bool OutcomeSearch::accept_free_spin_bank(int T, int h) {
    auto& fs = pub_static::freestr;
    int& bank = fs.jumsu;
    if (fs.win_sw && bank > 0) {
        // A bank below the smallest line pay can pay nothing now: the spin
        // pays nothing and the bank waits for the feature's end.
        if (bank < scorer().min_line_pay()) return h == 0 && took(AcceptRow::no_win);
        if (h > 0 && h <= bank) {
            cbox.GetJumsu = h;
            bank -= h;
            return took(AcceptRow::bank_part);
        }
        no_line_win_up_to(bank);
        return false;
    }
    if (T > 0 && bank == 0) {
        // The big-point spin: any part of its amount, the rest back into the bank.
        if (h > 0 && h <= T) {
            cbox.GetJumsu = h;
            bank = T - h;
            return took(AcceptRow::big_point);
        }
        no_line_win_up_to(T);
        return false;
    }
    return h == 0 && took(AcceptRow::no_win);
}

// The second series' acceptance cases.

bool OutcomeSearch::accept_normal_play(int j, int r) {
    AcceptRow row = AcceptRow::exact;
    if (j >= 1 && cbox.AddwinSw) {
        // B1: any line win up to the amount, the rest as extra win.
        if (r < 1 || r > j) return false;
        row = AcceptRow::addwin;
    } else if (r != j) {
        // B2: the exact amount, or from the close-window try a window paying
        // the policy's share of it or more.
        // (Most tries are rejected before the close window: the share is
        // worked out where it is read.)
        const auto& p = params();
        const auto share = [&] { return static_cast<int64_t>(j) * p.close_win_percent / 100; };
        if (!p.close_win_try || CbStr.cnt < *p.close_win_try || r < share() || r > j) {
            no_line_win_below(j, [&] { return p.close_win_try ? share() : int64_t{j}; });
            return false;
        }
        row = AcceptRow::close_win;
    }
    cbox.GetJumsu = r;
    cbox.AddJumsu = j - r;
    return took(row);
}

bool OutcomeSearch::accept_bank_event(int j, int r) {
    int& bank = pub_static::freestr.jumsu;
    if (bank >= 1) {
        // C1: a part of the bank.
        if (r < 1 || r > bank) {
            no_line_win_up_to(bank);
            return false;
        }
        bank -= r;
        cbox.GetJumsu = r;
        return took(AcceptRow::bank_part);
    }
    // C2: the spin's own amount; what the lines leave is extra win on the
    // last spin and goes back to the bank on the others.
    if (r < 1 || j < 1 || bank != 0 || r > j) {
        no_line_win_up_to(j < 1 || bank != 0 ? 0 : j);
        return false;
    }
    cbox.GetJumsu = r;
    if (last_free_spin()) cbox.AddJumsu = j - r;
    else bank = j - r;
    return took(AcceptRow::spin_amount);
}

bool OutcomeSearch::accept_show_free_spin(int j, int r) {
    int& bank = pub_static::freestr.jumsu;
    if (bank < 0) return false;
    if (bank == 0) {
        if (j <= 0) return r == 0 && took(AcceptRow::no_win);
        if (r < 1 || r > j) {
            no_line_win_up_to(j);
            return false;
        }
        cbox.GetJumsu = r;
        if (last_free_spin()) cbox.AddJumsu = j - r;
        else bank = j - r;
        return took(AcceptRow::spin_amount);
    }
    if (!pub_static::freestr.win_sw) return r == 0 && took(AcceptRow::no_win);
    if (r < 1 || r > bank) {
        no_line_win_up_to(bank);
        return false;
    }
    bank -= r;
    cbox.GetJumsu = r;
    return took(AcceptRow::bank_part);
}

bool OutcomeSearch::accept_bank_free_spin(int j, int r) {
    auto& fs = pub_static::freestr;
    int& bank = fs.jumsu;
    const bool last = last_free_spin();
    if (last && r >= 1 && r <= j) {
        // D1: the last spin pays what is left, the lines' shortfall as extra win.
        cbox.GetJumsu = r;
        cbox.AddJumsu = j - r;
        return took(AcceptRow::last_spin);
    }
    if (last || fs.su == fs.big_point) {
        // D2: more than half of the amount, the rest back into the bank; or
        // exactly the amount.
        if (j / 2 < r && r <= j) {
            cbox.GetJumsu = r;
            bank = j - r;
            return took(AcceptRow::big_point);
        }
        if (r != j && j > 0) no_line_win_up_to(j);
        return r == j && took(last ? AcceptRow::last_spin : AcceptRow::big_point);
    }
    // E: a switched spin takes a part of the bank; the others pay nothing.
    if (fs.win_sw && bank >= 1) {
        if (r < 1 || r > bank) {
            no_line_win_up_to(bank);
            return false;
        }
        bank -= r;
        cbox.GetJumsu = r;
        return took(AcceptRow::bank_part);
    }
    return r == 0 && took(AcceptRow::no_win);
}

// What no row of a free spin can take, by what the rows above ask of the
// line win.

bool OutcomeSearch::free_spin_amount_unplaceable() const {
    if (!pub_static::playstr.freespinsw || cbox.freespin) return false;
    // (A show that pays the whole amount carries it on a window without line win.)
    if (cbox.event1sw && event_never_dropped()) return false;
    const bool event = cbox.event1sw || params_.free_spin_event_every_try || event_rows_apply();
    return free_spin_rows_take_nothing(false) && (!event || free_spin_rows_take_nothing(true));
}

bool OutcomeSearch::free_spin_rows_take_nothing(bool event) const {
    const auto& fs = pub_static::freestr;
    const int T = cbox.GetJumsu + cbox.AddJumsu;
    const int B = fs.jumsu;
    const bool last = last_free_spin();
    const bool big_point = fs.su == fs.big_point;
    const int least = scorer_.least_line_win();
    // A row taking a part of `most` (0 < h <= most), or exactly `amount`.
    const auto no_part = [&](int most) { return most < least; };
    const auto never_exactly = [&](int amount) {
        const int unit = scorer_.line_pay_unit();
        return amount > 0 && (amount < least || unit == 0 || amount % unit != 0);
    };
    if (params_.accept_rule == AcceptRule::second_series) {
        if (event && params_.free_spin_show_rule) {
            if (B < 0) return true;
            if (B == 0) return T > 0 && no_part(T);
            return fs.win_sw && no_part(B);
        }
        if (event && params_.free_spin_event_rows) {
            if (B >= 1) return no_part(B);
            return B != 0 || T < 1 || no_part(T);
        }
        // The last and the big-point spin take a part of the amount, or
        // exactly it (nothing for nothing).
        if (last || big_point) return T != 0 && no_part(T);
        return fs.win_sw && B >= 1 && no_part(B);
    }
    if (params_.free_spin_rule == FreeSpinRule::big_point_only) {
        // (A switched spin whose bank is below the smallest line pay pays nothing.)
        if (fs.win_sw && B > 0) return false;
        return T > 0 && B == 0 && no_part(T);
    }
    if (event && params_.free_spin_event_rows) {
        if (B > 0) return no_part(B);
        const bool pays_nothing = params_.free_event_rows_pay_nothing;
        if (T <= 0) return !pays_nothing;
        if (pub_static::ADDWIN_USE) return !(pays_nothing && last) && no_part(T);
        return last ? never_exactly(T) : no_part(T);
    }
    if (!last && !big_point) return fs.win_sw && B > 0 && no_part(B);
    // The last spin without the extra win takes exactly its amount; with it,
    // and the big-point spin, a part of it (nothing for nothing).
    if (last && !pub_static::ADDWIN_USE) return never_exactly(T);
    return T > 0 && no_part(T);
}

}  // namespace games
