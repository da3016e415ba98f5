#include "games/t06/t06_cbox.h"

#include <algorithm>

#include "games/common/show_helpers.h"
#include "games/t06/t06_shows.h"
#include "session/pub_static.h"

namespace {

using games::shows::from_to;

games::SearchPolicy t06_policy() {
    games::SearchPolicy p = games::second_series_policy();
    // Below 150 a spin never becomes a free-spin award.
    p.award_bands = {1500, 700, 300, 150};
    return p;
}

// The event's chance by the target's band (1000, 500, 200, 15 up): k in 10 true.
constexpr games::EventBands kBands = {
    {true, true, true, true, true, true, true, true, false, true},
    {true, true, false, true, true, true, true, false, true, true},
    {true, false, true, true, false, true, true, false, true, true},
    {true, false, true, false, false, false, true, false, false, true},
};

// The base game only; the big wild is the one kind.
constexpr games::EventChoice kEvents{
    .base = {.draws = true, .bands = {1500, 1000, 500, 200, 15}},
    .chances = &kBands,
};

}  // namespace

t06_cbox::t06_cbox() : GameBuilder(T06PARA::ROW, t06_policy()) { set_event_choice(kEvents); }

t06_event1* t06_cbox::ladder() const { return G_DEF ? G_DEF->as<t06_event1>().get() : nullptr; }

void t06_cbox::Cbox_Getjumsu() {
    if (!pub_static::playstr.freespinsw) {
        GameBuilder::Cbox_Getjumsu();
        return;
    }
    // Free spins pay the ladder, not a target: no bank pay-out, no
    // retrigger, no switched spin.
    CbStr.rnd = 0;
    cbox.GetJumsu = 0;
}

void t06_cbox::Cbox_EventRewrite() {
    cbox.event1kind = T06EVENT::BIG_WILD;
    mark_random_reels(from_to(1, 4), 0, games::REEL_COUNT - 1, games::R_0W);
}

void t06_cbox::Cbox_YegoSet() {
    // The preview is the big-wild reveal; there is no teaser.
    cbox.yegonum = cbox.event1sw ? 1 : 0;
    if (cbox.yegonum) StartPreview();
}

bool t06_cbox::try_uses_window() {
    // A free spin is judged by the bonus symbols of its window.
    return pub_static::playstr.freespinsw || GameBuilder::try_uses_window();
}

bool t06_cbox::Cbox_OwnCheck(int, bool& accepted) {
    if (!pub_static::playstr.freespinsw) return false;
    cbox.AddJumsu = 0;
    for (LINE_STR& line : LineStr) line = LINE_STR{};
    cbox.freecheck = false;
    const int s = count_bonus(reeldim);
    const t06_event1* ev = ladder();
    const int p = ev ? ev->FreeSuCheck(s) : (s == 0 ? 0 : -1);
    accepted = p >= 0;
    if (!accepted) return true;
    // The ladder never plans more than the bank holds; the bank is guarded
    // all the same.
    int& bank = pub_static::freestr.jumsu;
    bank = std::max(0, bank);
    cbox.GetJumsu = std::min(p, bank);
    bank -= cbox.GetJumsu;
    if (last_free_spin()) {
        cbox.AddJumsu = bank;
        bank = 0;
    }
    return true;
}

bool t06_cbox::Cbox_GiveUp() {
    // A free spin searches on with the same plan (every planned count can be
    // drawn); it is never turned into an award, whose ladder would start from
    // an empty bank.
    if (pub_static::playstr.freespinsw) {
        drop_event();
        return true;
    }
    return GameBuilder::Cbox_GiveUp();
}
