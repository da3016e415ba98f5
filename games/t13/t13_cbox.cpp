#include "games/t13/t13_cbox.h"

#include "games/common/show_helpers.h"
#include "session/pub_static.h"

namespace {

using games::shows::from_to;

constexpr int kRows = 3;

// Magic Hit 1 in 3, Making Gem 2 in 3, drawn by index.
constexpr int kHatKinds[] = {T13EVENT::MAKING_GEM, T13EVENT::MAGIC_HIT, T13EVENT::MAKING_GEM};

// The hat event from 100 (converted) up, always from 1500; none in free
// spins.
constexpr games::EventChoice kEvents{
    .base = {.draws = true, .bands = {1500, 1000, 500, 200, 100}, .kind_table = kHatKinds},
    .free = {},
    .chances = &t13_cbox::kBands,
};

games::SearchPolicy t13_policy() {
    games::SearchPolicy p = games::second_series_t13_policy();
    p.event_drop_try = std::nullopt;
    p.retrigger_draw = false;
    p.win_sw = games::SearchPolicy::WinSwitch::always;
    p.bonus_agreement = false;
    p.award_as_normal_play = true;
    p.give_up = games::GiveUpRule::never;
    p.mystery_change = true;
    return p;
}

}  // namespace

t13_cbox::t13_cbox() : GameBuilder(T13PARA::ROW, t13_policy()) { set_event_choice(kEvents); }

void t13_cbox::CboxEventSet() {
    GameBuilder::CboxEventSet();
    cbox.event2sw = false;
    if (cbox.freespin) {
        // The award is presented by the hat event.
        cbox.event1sw = true;
        cbox.event1kind = T13EVENT::FREE_SPIN;
    } else if (cbox.event1sw) {
        // The show pays the target; the lines pay nothing.
        cbox.bonusjum = cbox.GetJumsu;
        cbox.GetJumsu = 0;
    }
}

void t13_cbox::Cbox_TryStops() {
    // Reel 0 steered onto three mystery symbols: 1 in 2 in free spins, else
    // 1 in 3 with a target, 1 in 6 without.
    const int top = pub_static::playstr.freespinsw ? 1 : cbox.GetJumsu < 1 ? 5 : 2;
    if (from_to(0, top) == 1) reelstr()[0].num = kSteeredStops[from_to(0, 1)];
}

void t13_cbox::Cbox_TryEvent() {
    cbox.event2sw = false;
    clear_overlay(false);
    CbStr.next_sw = true;
    for (int r = 0; r < kRows; ++r)
        if (reeldim[0][r] != games::R_QB) return;
    cbox.event2sw = true;
    int filled = 0;
    for (int i = 1; i < games::REEL_COUNT; ++i) {
        int first = -1;
        for (int r = 0; r < kRows && first < 0; ++r)
            if (reeldim[i][r] == games::R_QB) first = r;
        if (first < 0) continue;
        for (int r = 0; r < kRows; ++r) {
            wild_str[i][r].stat = true;
            reeldim[i][r] = games::R_QB;
        }
        wild_str[i][first].reelkind = games::R_QB;
        ++filled;
    }
    CbStr.next_sw = filled > 0;
}

void t13_cbox::Cbox_MysteryChange() {
    cbox.changeevsw = false;
    cbox.changedsymbol = from_to(0, games::R_0W);
    for (int i = 0; i < games::REEL_COUNT; ++i)
        for (int r = 0; r < kRows; ++r)
            if (reeldim[i][r] == games::R_QB) {
                reeldim[i][r] = cbox.changedsymbol;
                cbox.changeevsw = true;
            }
}

void t13_cbox::NoteRecord() {
    if (cbox.event2sw) record.event2 = 1;
}

void t13_cbox::Cbox_EnterFallback() {
    cbox.GetJumsu += cbox.bonusjum;
    cbox.bonusjum = 0;
}
