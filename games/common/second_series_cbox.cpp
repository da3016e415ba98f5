#include "games/common/second_series_cbox.h"

#include <cstdint>

#include "session/pub_static.h"

namespace games {

bool SecondSeriesCbox::Cbox_Accept(int target, int linewin) {
    if (cbox.freespin) return accept_award(linewin);                         // A
    if (!pub_static::playstr.freespinsw) return accept_normal_play(target, linewin);  // B
    if (cbox.event1sw) return accept_free_spin_event(target, linewin);       // C
    return accept_free_spin(target, linewin);                                // D, E
}

bool SecondSeriesCbox::accept_normal_play(int j, int r) {
    if (j >= 1 && cbox.AddwinSw) {
        // B1: any line win up to the amount, the rest as extra win.
        if (r < 1 || r > j) return false;
    } else if (r != j) {
        // B2: the exact amount, or from the close-window try a window paying
        // the policy's share of it or more.
        const auto& p = params();
        if (p.close_win_try < 0 || CbStr.cnt < p.close_win_try) return false;
        const int64_t least = static_cast<int64_t>(j) * p.close_win_percent / 100;
        if (r < least || r > j) return false;
    }
    cbox.GetJumsu = r;
    cbox.AddJumsu = j - r;
    return true;
}

bool SecondSeriesCbox::accept_free_spin_event(int j, int r) {
    int& bank = pub_static::freestr.jumsu;
    if (bank >= 1) {
        // C1: a part of the bank.
        if (r < 1 || r > bank) return false;
        bank -= r;
        cbox.GetJumsu = r;
        return true;
    }
    // C2: the spin's own amount; what the lines leave is extra win on the
    // last spin and goes back to the bank on the others.
    if (r < 1 || j < 1 || bank != 0 || r > j) return false;
    cbox.GetJumsu = r;
    if (last_free_spin()) cbox.AddJumsu = j - r;
    else bank = j - r;
    return true;
}

bool SecondSeriesCbox::accept_free_spin(int j, int r) {
    auto& fs = pub_static::freestr;
    int& bank = fs.jumsu;
    const bool last = last_free_spin();
    if (last && r >= 1 && r <= j) {
        // D1: the last spin pays what is left, the lines' shortfall as extra win.
        cbox.GetJumsu = r;
        cbox.AddJumsu = j - r;
        return true;
    }
    if (last || fs.su == fs.big_point) {
        // D2: more than half of the amount, the rest back into the bank; or
        // exactly the amount.
        if (j / 2 < r && r <= j) {
            cbox.GetJumsu = r;
            bank = j - r;
            return true;
        }
        return r == j;
    }
    // E: a switched spin takes a part of the bank; the others pay nothing.
    if (fs.win_sw && bank >= 1) {
        if (r < 1 || r > bank) return false;
        bank -= r;
        cbox.GetJumsu = r;
        return true;
    }
    return r == 0;
}

}  // namespace games
