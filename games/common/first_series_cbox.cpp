/*
 * Judges a window by its line win and splits the amount sought into line win, extra win and
 * free-spin bank. Cbox_Accept picks one rule from the spin's situation; the rules report the split
 * in cbox.GetJumsu and cbox.AddJumsu and keep what is still owed in pub_static::freestr.jumsu.
 * Accepting can therefore change shared state, so a window that got true must be kept and not put
 * to the rule again. draw_banded_event is a separate choice, made from the size of the amount.
 */
#include "games/common/first_series_cbox.h"

#include <algorithm>

#include "engine/random.h"
#include "session/pub_static.h"

namespace games {

bool FirstSeriesCbox::Cbox_Accept(int target, int linewin) {
    if (cbox.freespin) return accept_award(linewin);
    if (!pub_static::playstr.freespinsw) return accept_base_game(target, linewin);
    if (event_rows_apply() && params().free_spin_event_rows) return accept_free_spin_event(target, linewin);
    return accept_free_spin(target, linewin);
}

bool FirstSeriesCbox::accept_base_game(int T, int h) {
    if (event_rows_apply()) {
        // An event spin may pay from half of the amount up, the rest as extra win.
        if (!pub_static::ADDWIN_USE) return h == T;
        // T / 2 rounds down: for T = 101 a win of 50 passes and leaves 51 as extra win. T = 0
        // passes only with h = 0.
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
    // An open bank takes the place of T: T = 100 with h = 30 leaves 70, and h = 50 on a later spin
    // leaves 20.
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
    // For T of 1 or more the test above has already taken h == T, so this lets through T = 0 with
    // h = 0.
    return h == T;
}

bool FirstSeriesCbox::draw_banded_event(const std::array<int, 5>& bands) {
    const bool free = pub_static::playstr.freespinsw;
    const int target = cbox.GetJumsu;
    if (!(target > 0 || (free && pub_static::freestr.win_sw))) return false;
    const int amount = free ? std::max(target, pub_static::freestr.jumsu) : target;
    const bool* chance[4] = {eventdim1, eventdim2, eventdim3, eventdim4};
    // The first band reached decides, so the thresholds have to fall from the first band to the
    // last.
    if (amount >= threshold(bands[0])) return true;
    for (size_t n = 0; n < 4; ++n)
        if (amount >= threshold(bands[n + 1])) return chance[n][engine::Random::Range(0, 10)];
    return false;
}

}  // namespace games
