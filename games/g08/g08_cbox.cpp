#include "games/g08/g08_cbox.h"

#include "engine/random.h"
#include "games/g08/g08_def.h"
#include "session/pub_static.h"

namespace {

constexpr int kSmallWildCounts[8] = {5, 6, 7, 8, 9, 10, 11, 12};
// Bonus symbols of a free-spin result (3: 7 spins, 4: 10 spins) by the bank.
constexpr int kFreeSize5000[10] = {4, 4, 3, 4, 3, 4, 4, 4, 4, 4};
constexpr int kFreeSize2000[10] = {4, 3, 4, 4, 3, 3, 4, 3, 4, 3};
constexpr int kFreeSize300[10] = {3, 3, 3, 3, 3, 4, 3, 3, 3, 3};

games::SearchPolicy g08_policy() {
    games::SearchPolicy p = games::first_series_later_policy();
    // A free spin off the pay-out spins pays part of the bank one time in two.
    p.win_sw_odds = 2;
    // The feature's rewrites lay wilds only, over the strip's faces.
    p.window_adds_no_bonus = true;
    return p;
}

bool free_spins() { return pub_static::playstr.freespinsw; }

}  // namespace

g08_cbox::g08_cbox() : GameBuilder(G08PARA::ROW, g08_policy()) {}

bool g08_cbox::wheel_kind() const { return cbox.event1kind >= FREE_SPIN && cbox.event1kind <= WILD_REEL; }

void g08_cbox::CboxEventSet() {
    // The feature is drawn with the award (Cbox_BonusAndJumsuSet); the reset
    // of the event's fields comes first of the build, in Cbox_Getjumsu.
}

void g08_cbox::Cbox_Getjumsu() {
    clear_overlay(false);
    cbox.evsymbol_kind1 = -1;
    cbox.evsymbol_kind2 = -1;
    cbox.evsymbol_kind3 = -1;
    cbox.event1kind = -1;
    cbox.event1sw = false;
    GameBuilder::Cbox_Getjumsu();
}

void g08_cbox::Cbox_BonusAndJumsuSet() {
    if (free_spins()) {
        CbStr.eventsw = 0;
        cbox.event1sw = true;  // every free spin has the wild boxes
        return;
    }
    // The feature takes the award's draw: free spins come only from the wheel.
    if (!award_draw()) return;
    const int target = cbox.GetJumsu;
    cbox.event1sw = true;
    pub_static::freestr.jumsu = target;
    cbox.GetJumsu = 0;
    cbox.event1kind = engine::Random::Range(0, 5);
}

void g08_cbox::Cbox_SetFreeSpinWinSu(int jumsu) {
    if (jumsu >= pub_static::ConvertJumsu(5000)) cbox.freesu = kFreeSize5000[engine::Random::Range(0, 10)];
    else if (jumsu >= pub_static::ConvertJumsu(2000)) cbox.freesu = kFreeSize2000[engine::Random::Range(0, 10)];
    else if (jumsu >= pub_static::ConvertJumsu(300)) cbox.freesu = kFreeSize300[engine::Random::Range(0, 10)];
    else cbox.freesu = 3;
}

void g08_cbox::Cbox_EventRewrite() {
    if (free_spins()) {
        cbox.event1kind = WILD_BOX;
        rewrite_wild_boxes();
        return;
    }
    cbox.GetJumsu = 0;
    const int bank = pub_static::freestr.jumsu;
    switch (cbox.event1kind) {
    case WILD_REEL:
        cbox.GetJumsu = bank;
        mark_random_reels(engine::Random::Range(1, 5), 0, 3, games::R_0W);
        break;
    case SMALL_WILD:
        cbox.GetJumsu = bank;
        rewrite_small_wilds();
        break;
    case WILD_BOX:
        cbox.GetJumsu = bank;
        rewrite_wild_boxes();
        break;
    default:
        break;  // free spins and cash: the window stays, the lines pay nothing
    }
}

games::TryReach g08_cbox::try_reach() const {
    // The wild reels lay wilds on reels 0-3, the small wilds and the boxes
    // anywhere (every free spin has the boxes); the free spins and the cash
    // leave the window as the strips show it.
    games::TryReach r;
    if (!cbox.event1sw) return r;
    if (free_spins() || cbox.event1kind == WILD_BOX || cbox.event1kind == SMALL_WILD)
        r.wild_on_reels(0, games::REEL_COUNT - 1);
    else if (cbox.event1kind == WILD_REEL)
        r.wild_on_reels(0, 3);
    return r;
}

void g08_cbox::rewrite_small_wilds() {
    int n = kSmallWildCounts[engine::Random::Range(0, 8)];
    // A wild the strip shows already ends the try.
    if (!mark_random_wilds(n, 0, games::REEL_COUNT - 1, G08PARA::V_SU, &reeldim)) CbStr.next_sw = false;
}

void g08_cbox::rewrite_wild_boxes() {
    engine::Random::Run draw;
    for (int k = 0; k < games::REEL_COUNT; ++k) {
        const int b = draw.Range(0, G08PARA::V_SU);
        wild_str[k][b].act = true;
        if (reeldim[k][b] != games::R_0W) continue;
        for (int j = 0; j < G08PARA::V_SU; ++j) mark_cell(k, j, games::R_0W);
        ++CbStr.sym_su;
    }
    // A box has to catch a wild.
    if (CbStr.sym_su == 0) CbStr.next_sw = false;
}

bool g08_cbox::Cbox_BonusGate(int bonus) {
    // The strips show the bonus symbol on reel 4 only, so the window's count
    // is reel 4's.
    cbox.freecheck = bonus >= 1;
    CbStr.freesu = bonus;
    bool wanted = false;
    if (cbox.event1sw) {
        if (free_spins())
            wanted = cbox.event1kind == WILD_BOX && cbox.freespin;
        else
            wanted = wheel_kind();
    }
    return cbox.freecheck == wanted;
}

bool g08_cbox::Cbox_Accept(int target, int h) {
    if (free_spins() || !cbox.event1sw) return GameBuilder::Cbox_Accept(target, h);
    if (cbox.event1kind == FREE_SPIN || cbox.event1kind == CASH) {
        // Their amount is paid by the feature, not on the lines.
        if (h != 0) return false;
        cbox.GetJumsu = 0;
        return true;
    }
    // Wild boxes, small wilds and wild reels pay the bank on their lines (the
    // rest as extra win): the bank is paid.
    if (!accept_base_game(target, h)) return false;
    pub_static::freestr.jumsu = 0;
    return true;
}

bool g08_cbox::Cbox_GiveUp() {
    auto& fs = pub_static::freestr;
    if (free_spins()) {
        // A retrigger carrying an amount no line win can meet would come
        // back on every later spin: the bounded path settles it instead.
        if (!cbox.freespin && free_spin_amount_unplaceable()) return false;
        cbox.freespin = true;
        cbox.freesu = 3;
        cbox.event1sw = true;
        fs.jumsu += cbox.GetJumsu + cbox.AddJumsu;
    } else if (cbox.GetJumsu > 0) {
        cbox.event1sw = true;
        cbox.event1kind = engine::Random::Range(0, 5);
        cbox.AddwinSw = false;
        fs.jumsu = cbox.GetJumsu + cbox.AddJumsu;
    }
    cbox.GetJumsu = 0;
    cbox.AddJumsu = 0;
    return true;
}

void g08_cbox::Cbox_EnterFallback() {
    // A base-game feature's amount waits in the bank: the bounded path pays it.
    if (free_spins() || !cbox.event1sw) return;
    auto& bank = pub_static::freestr.jumsu;
    cbox.GetJumsu = bank;
    cbox.AddJumsu = 0;
    bank = 0;
}

void g08_cbox::Cbox_YegoSet() {
    cbox.yegonum = 0;
    if (cbox.event1sw && cbox.event1kind == WILD_BOX) FeaturePreviewSet();
}

void g08_cbox::FeaturePreviewSet() {
    cbox.yegonum = 0;
    if (!cbox.event1sw) return;
    cbox.yegonum = cbox.event1kind == WILD_BOX ? 1 : 2;
    if (G_DEF && G_DEF->YEGOF) G_DEF->YEGOF->StartSet();
}

int g08_cbox::WildCells() const {
    int n = 0;
    for (int i = 0; i < games::REEL_COUNT; ++i)
        for (int j = 0; j < G08PARA::V_SU; ++j) n += wild_str[i][j].stat;
    return n;
}

int g08_cbox::WildReels() const {
    int n = 0;
    for (int i = 0; i < games::REEL_COUNT; ++i) n += wild_str[i][0].stat;
    return n;
}

float g08_cbox::WheelStopAngle() {
    const int bank = pub_static::freestr.jumsu;
    switch (cbox.event1kind) {
    case FREE_SPIN:
        cbox.freespin = true;
        Cbox_SetFreeSpinWinSu(bank);
        return cbox.freesu == 4 ? 180.0f : 0.0f;
    case CASH: return bank <= 999 ? 315.0f : 135.0f;
    case SMALL_WILD: return WildCells() >= 9 ? 45.0f : 225.0f;
    case WILD_REEL: return WildReels() >= 3 ? 90.0f : 270.0f;
    default: return 0.0f;
    }
}

void g08_cbox::CashPaid() {
    auto& bank = pub_static::freestr.jumsu;
    pub_static::playstr.jumsu = bank * pub_static::playstr.gamelevel;
    bank = 0;
}
