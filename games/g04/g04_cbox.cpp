#include "games/g04/g04_cbox.h"

#include "engine/random.h"
#include "games/g04/g04_def.h"
#include "session/pub_static.h"

namespace {

// The later first-series form (converted thresholds, sized awards, the
// pre-reveal target) with the event chosen per spin, not on every free try,
// and the free-spin event rows of the acceptance rule.
games::CboxParams g04_policy() {
    games::CboxParams p = games::first_series_later_policy();
    p.free_spin_event_every_try = false;
    p.free_spin_event_rows = true;
    return p;
}

// Kinds 1-3; in free spins a row is reached when either the bank or the
// target reaches it.
constexpr games::EventRow kEvents{.draws = true, .bands = {1500, 1000, 500, 200, 100}, .kinds = {{{0, 1, 3}}}};

}  // namespace

g04_cbox::g04_cbox() : GameBuilder(G04PARA::ROW, g04_policy()) {
    set_event_choice({kEvents, games::with_bank(kEvents)});
}

int g04_cbox::spin_target() {
    const int target = GameBuilder::spin_target();
    line_rest_ = 0;
    // The pre-reveal value divided by the level need not be a multiple of
    // what lines pay: the lines pay what they can, the rest is extra win.
    if (!pub_static::GAME_TEST_MODE && pub_static::loginstr.SeverPlayMode == 4 && target > 0) {
        const int unit = scorer().line_pay_unit();
        if (unit > 0) line_rest_ = target % unit;
    }
    return target;
}

void g04_cbox::Cbox_EventRewrite() {
    const int rows = G04PARA::V_SU;
    switch (cbox.event1kind) {
    case 1:
        CbStr.sym_kind = games::R_0W;
        mark_random_cells(engine::Random::Range(5, 16), 0, 4, games::R_0W);
        break;
    case 2:
        mark_random_reels(engine::Random::Range(1, 6), 0, 4, games::R_0W);
        break;
    case 3: {
        CbStr.next_sw = reelattr[0][0] == reelattr[0][1] && reelattr[0][1] == reelattr[0][2];
        const int f = reelattr[0][0];
        CbStr.sym_kind = f;
        CbStr.sym_su = engine::Random::Range(3, 13);
        for (int j = 0; j < rows; ++j) wild_str[0][j].reelkind = f;
        draw_unmarked_cells(
            1, 4, 3, [&] { return CbStr.sym_su > 0; },
            [&](int i, int j) {
                // Every named cell must really change on screen.
                if (reeldim[i][j] == games::R_0W || reeldim[i][j] == f) CbStr.next_sw = false;
                mark_cell(i, j, f);
                --CbStr.sym_su;
            });
        break;
    }
    default:
        break;
    }
}

void g04_cbox::Cbox_TryPlain() {
    // Without an event reel 0 never lands one symbol in all three rows (that
    // is the First3 event's look). Row k shows strip position stop + 2 - k.
    const auto& strip = (*tables().D_REEL)[0];
    const int n = try_stops()[0];
    const int a = strip[size_t(n)];
    if (a == strip[size_t((n + 1) % games::STRIP_LENGTH)] && a == strip[size_t((n + 2) % games::STRIP_LENGTH)])
        CbStr.next_sw = false;
}

bool g04_cbox::Cbox_Accept(int target, int linewin) {
    if (line_rest_ == 0 || cbox.freespin || pub_static::playstr.freespinsw)
        return GameBuilder::Cbox_Accept(target, linewin);
    if (!accept_base_game(target - line_rest_, linewin)) return false;
    cbox.GetJumsu = linewin;
    cbox.AddJumsu = target - linewin;
    return took(games::AcceptRow::own);
}

void g04_cbox::Cbox_YegoSet() {
    cbox.yegonum = 0;
    if (cbox.event1sw) {
        if (cbox.event1kind == 1 || cbox.event1kind == 2) cbox.yegonum = 2;
    } else {
        const bool teaser = pub_static::playstr.freespinsw ? engine::Random::Range(0, 4) == 1
                                                           : engine::Random::Range(0, 15) == 6;
        if (teaser) cbox.yegonum = 1;
    }
    if (cbox.yegonum > 0 && G_DEF && G_DEF->YEGOF) G_DEF->YEGOF->StartSet();
}
