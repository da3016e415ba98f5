#include "games/t20/t20_cbox.h"

#include "games/common/show_helpers.h"
#include "session/pub_static.h"

namespace {

using games::shows::from_to;

// The bonus games stand from C(200) up (always from C(1500)), by 9, 8, 7 and
// 6 in 10 in the bands below; the kind by the amount as it stands. None in
// free spins.
constexpr games::EventChoice kEvents{
    .base = {.draws = true,
             .bands = {1500, 1000, 700, 400, 200},
             .kinds = {{{.from = 3001, .first = T20EVENT::GOLDEN_TREASURE, .last = T20EVENT::GOLDEN_TREASURE},
                        {.from = 1500, .first = T20EVENT::OLD_CHEST, .last = T20EVENT::GOLDEN_TREASURE},
                        {.from = 1001, .first = T20EVENT::OLD_CHEST, .last = T20EVENT::OLD_CHEST},
                        {.from = 700, .first = T20EVENT::FISH_ESCAPE, .last = T20EVENT::OLD_CHEST},
                        {.from = 0, .first = T20EVENT::FISH_ESCAPE, .last = T20EVENT::FISH_ESCAPE}}}},
};

games::SearchPolicy t20_policy() {
    games::SearchPolicy p = games::second_series_t17_policy();
    // Awards and retriggers of 3 to 5 bonus symbols by their amount.
    p.sizes_award = true;
    p.retrigger_sizes_award = true;
    return p;
}

}  // namespace

t20_cbox::t20_cbox() : GameBuilder(T20PARA::ROW, t20_policy()) { set_event_choice(kEvents); }

void t20_cbox::CboxEventSet() {
    GameBuilder::CboxEventSet();
    if (!cbox.event1sw) return;
    if (cbox.GetJumsu < kBonusFrom) {
        // (Where the bands' C(200) lies below 200 points.)
        cbox.event1sw = false;
        cbox.event1kind = 0;
        return;
    }
    // The bonus game pays the whole amount; the lines pay nothing.
    cbox.bonusjum = cbox.GetJumsu;
    cbox.GetJumsu = 0;
}

int t20_cbox::PreviewLevel(int win, int bonus, bool award) {
    if (pub_static::playstr.freespinsw) return 0;
    if (award) return from_to(0, 3) == 1 ? 1 : 0;
    if (win >= 5000 || bonus >= 5000) return 4;
    if (win >= 1500 || bonus >= 1500) return 3;
    if (win >= 200 || bonus >= 200) return 2;
    if (win > 0 || bonus > 0) return from_to(0, 2) == 1 ? 1 : 0;
    return from_to(0, 5) == 1 ? 1 : 0;
}

void t20_cbox::Cbox_YegoSet() {
    cbox.yegonum = PreviewLevel(cbox.GetJumsu + cbox.AddJumsu, cbox.bonusjum, cbox.freespin);
    if (cbox.yegonum != 0) StartPreview();
}
