#include "games/t10/t10_cbox.h"

#include "engine/random.h"
#include "session/pub_static.h"

namespace {

using games::MAX_ROWS;
using games::R_EB;
using games::R_QB;
using games::REEL_COUNT;

// The largest factor a free-spin try's multiplier draws.
constexpr int kMostMultiplier = 5;

// A bonus stands always from 1000 (game points), from 500, 200, 100 and 60
// by one entry of its band's chance table; the coin change is drawn apart.
constexpr games::EventRow kBonusRow{.draws = true, .bands = {1000, 500, 200, 100, 60}};

bool free_spins() { return pub_static::playstr.freespinsw; }

}  // namespace

namespace {

games::SearchPolicy t10_policy() {
    games::SearchPolicy p = games::second_series_t07_policy();
    // More free spins won within free spins carry no line win.
    p.retrigger_without_line_win = true;
    return p;
}

}  // namespace

t10_cbox::t10_cbox() : GameBuilder(T10PARA::ROW, t10_policy()) {}

int t10_cbox::count_kind(const int (&window)[REEL_COUNT][MAX_ROWS], int kind) {
    int n = 0;
    for (const auto& reel : window)
        for (int j = 0; j < 4; ++j) n += reel[j] == kind;
    return n;
}

int t10_cbox::fever_symbols_for(int b) {
    if (b >= 10000) return 5;
    if (b >= 1000) return engine::Random::Range(0, 3) == 1 ? 5 : 4;
    if (b >= 100) return engine::Random::Range(0, 3) == 1 ? 4 : 3;
    if (b >= 60) return 3;
    return 0;
}

void t10_cbox::CboxEventSet() {
    GameBuilder::CboxEventSet();
    clear_overlay(true);
    cbox.bonusjum = 0;
    cbox.changeevsw = false;
    const int a = cbox.GetJumsu;
    if (cbox.freespin || free_spins() || a <= 0) return;
    if (!kBonusRow.draw_event(a, kBonusBands)) {
        if (a >= 50 && engine::Random::Range(0, 2) == 1) cbox.event1kind = T10EVENT::COIN_CHANGE;
        return;
    }
    cbox.event1sw = true;
    cbox.bonusjum = a;
    cbox.GetJumsu = 0;
    cbox.event1kind = a >= 100 && engine::Random::Range(0, 2) != 1 ? T10EVENT::FEVER : T10EVENT::COIN;
}

void t10_cbox::Cbox_TryStops() {
    const bool coin = bonus_on(T10EVENT::COIN);
    const bool change = cbox.event1kind == T10EVENT::COIN_CHANGE;
    for (int i = 0; i < REEL_COUNT; ++i)
        if (kCoinStops[i] >= 0 && (coin || (change && i == 0))) reelstr()[i].num = kCoinStops[i];
}

void t10_cbox::Cbox_TryFilled() {
    // In free spins a coin is a wild and a fever symbol is symbol 0.
    if (!free_spins()) return;
    for (auto& reel : reeldim)
        for (int& cell : reel) {
            if (cell == R_QB) cell = games::R_0W;
            else if (cell == R_EB) cell = 0;
        }
}

void t10_cbox::mark_kind(int kind, bool first_per_reel) {
    for (int i = 0; i < REEL_COUNT; ++i)
        for (int j = 0; j < 4; ++j) {
            if (reeldim[i][j] != kind) continue;
            wild_str[i][j].stat = true;
            if (first_per_reel) break;
        }
}

void t10_cbox::Cbox_TryEvent() {
    auto& ps = pub_static::playstr;
    // The multiplier of this try; in the bounded path it is 1.
    ps.ev_mul = free_spins() && !fell_back() ? engine::Random::Range(1, kMostMultiplier + 1) : 1;

    const int coins = count_kind(reelattr, R_QB);
    if (cbox.event1sw) {
        clear_overlay(true);
        if (cbox.event1kind == T10EVENT::FEVER) mark_kind(R_EB, true);
        if (cbox.event1kind == T10EVENT::COIN) mark_kind(R_QB, false);
    }
    // The full set of twelve coins belongs to the coin bonus, three fever
    // symbols or more to the fever bonus.
    if (!bonus_on(T10EVENT::COIN) && coins >= kCoins) CbStr.next_sw = false;
    if (!bonus_on(T10EVENT::FEVER) && count_kind(reeldim, R_EB) >= 3) CbStr.next_sw = false;

    cbox.changeevsw = false;
    if (cbox.event1kind != T10EVENT::COIN_CHANGE) return;
    bool reel0_coins = true;
    for (int j = 0; j < 4; ++j) reel0_coins = reel0_coins && reelattr[0][j] == R_QB;
    if (coins >= kCoins || !reel0_coins) {
        CbStr.next_sw = false;
        return;
    }
    clear_overlay(true);
    for (int i = 0; i < REEL_COUNT; ++i)
        for (int j = 0; j < 4; ++j) {
            if (reelattr[i][j] != R_QB) continue;
            const int kind = symdim[engine::Random::Range(0, 8)];
            mark_cell(i, j, kind);
            cbox.changeevsw = true;
            cbox.changedsymbol = kind;
        }
}

bool t10_cbox::Cbox_Accept(int target, int linewin) {
    if (bonus_on(T10EVENT::FEVER)) {
        // Exactly the fever symbols the amount asks for, and no line win.
        const int need = fever_symbols_for(cbox.bonusjum);
        if (need == 0 || count_kind(reeldim, R_EB) != need || linewin != 0) return false;
        cbox.GetJumsu = 0;
        cbox.AddJumsu = 0;
        return true;
    }
    return GameBuilder::Cbox_Accept(target, linewin);
}

void t10_cbox::NoteRecord() {
    if (cbox.event1kind == T10EVENT::COIN_CHANGE && cbox.changeevsw) record.event = T10EVENT::COIN_CHANGE;
}

int t10_cbox::line_win_multiplier() const { return free_spins() ? pub_static::playstr.ev_mul : 1; }

int t10_cbox::most_line_win_multiplier() const { return free_spins() ? kMostMultiplier : 1; }

void t10_cbox::Cbox_EnterFallback() { pub_static::playstr.ev_mul = 1; }
