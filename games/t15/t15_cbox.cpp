#include "games/t15/t15_cbox.h"

#include "games/common/show_helpers.h"
#include "session/pub_static.h"

namespace {

using games::R_0W;
using games::R_QB;
using games::REEL_COUNT;
using games::shows::from_to;

constexpr int kRows = 3;

games::SearchPolicy t15_policy() {
    games::SearchPolicy p = games::second_series_t13_policy();
    p.free_spin_show_rule = true;
    p.event_drop_every_try = true;
    // Every free-spin try lays the big wilds.
    p.free_spin_overlay = true;
    return p;
}

// Outside free spins by the target; no event in free spins. The kind is
// drawn by the builder itself.
constexpr games::EventChoice kEvents{
    .base = {.draws = true, .bands = {1500, 1000, 500, 200, 50}},
};

bool free_spins() { return pub_static::playstr.freespinsw; }

}  // namespace

t15_cbox::t15_cbox() : GameBuilder(T15PARA::ROW, t15_policy()) { set_event_choice(kEvents); }

int t15_cbox::ball_count(int amount) {
    if (amount > 9999) return REEL_COUNT * kRows;
    if (amount > 4999) return from_to(9, 15);
    if (amount > 999) return from_to(6, 15);
    if (amount > 99) return from_to(5, 9);
    return from_to(4, 6);
}

void t15_cbox::CboxEventSet() {
    GameBuilder::CboxEventSet();
    if (!cbox.event1sw) return;
    // The kind by the amount itself, not converted.
    const int t = cbox.GetJumsu;
    cbox.event1kind = t < 100 || from_to(0, 2) == 1 ? T15EVENT::BALL_VALUES : T15EVENT::BAT_HIT;
    if (cbox.event1kind == T15EVENT::BALL_VALUES) {
        // The show pays it all; the lines pay nothing.
        cbox.bonusjum = t;
        cbox.GetJumsu = 0;
    }
}

void t15_cbox::Cbox_TryStops() {
    if (cbox.event1sw && cbox.event1kind == T15EVENT::BALL_VALUES) reelstr()[0].num = kBallStops[from_to(0, 2)];
}

void t15_cbox::Cbox_TryFilled() {
    // In free spins reel 0's balls are wilds.
    if (!free_spins()) return;
    for (int j = 0; j < kRows; ++j)
        if (reeldim[0][j] == R_QB) reeldim[0][j] = R_0W;
}

void t15_cbox::lay_big_wilds() {
    for (auto& reel : wild_str)
        for (auto& c : reel) {
            c.stat = false;
            c.reelkind = 0;
        }
    for (int i = 0; i < REEL_COUNT; ++i) {
        const bool top = reeldim[i][0] == R_0W, mid = reeldim[i][1] == R_0W, bottom = reeldim[i][2] == R_0W;
        WILD_STR& c = wild_str[i][0];
        if (top && mid && bottom) {
            c.stat = true;
            c.group = T15BIGWILD::FULL;
            continue;
        }
        if (top == bottom) continue;
        c.stat = true;
        c.group = top ? T15BIGWILD::SLIDES_DOWN : T15BIGWILD::SLIDES_UP;
        c.reelkind = int(!top) + int(!mid) + int(!bottom);
        for (int j = 0; j < kRows; ++j) reeldim[i][j] = R_0W;
    }
}

void t15_cbox::Cbox_FreeSpinOverlay() { lay_big_wilds(); }

void t15_cbox::NoteRecord() {
    if (!free_spins()) return;
    for (int i = 0; i < REEL_COUNT; ++i)
        if (wild_str[i][0].stat) record.event = T15EVENT::BIG_WILDS;
}

void t15_cbox::Cbox_MysteryChange() {
    cbox.changeevsw = false;
    if (!free_spins()) return;
    // No ball is left in free spins, so this finds nothing.
    cbox.changedsymbol = reeldim[0][from_to(0, 2)];
    for (auto& reel : reeldim)
        for (int j = 0; j < kRows; ++j)
            if (reel[j] == R_QB) {
                reel[j] = cbox.changedsymbol;
                cbox.changeevsw = true;
            }
}

void t15_cbox::refuse_three_balls() {
    if (reelattr[0][0] == R_QB && reelattr[0][1] == R_QB && reelattr[0][2] == R_QB) CbStr.next_sw = false;
}

void t15_cbox::Cbox_TryEvent() {
    // From the policy's drop try on the event is dropped here, so that the
    // try is scored without it (and the ball amount is back in the target).
    if (cbox.event1sw && params().event_drop_try && CbStr.cnt >= *params().event_drop_try) Cbox_DropEvent();
    if (cbox.event1sw) {
        GameBuilder::Cbox_TryEvent();
        return;
    }
    // The event was dropped on this try.
    if (!free_spins()) refuse_three_balls();
}

void t15_cbox::Cbox_TryPlain() {
    cbox.changeevsw = false;
    const auto& strip = (*tables().D_REEL)[0];
    const int n = try_stops()[0];
    for (int k = 0; k < kRows; ++k)
        if (strip[size_t((n + k) % games::STRIP_LENGTH)] != R_QB) return;
    CbStr.next_sw = false;
}

void t15_cbox::lay_bat_hit(int a, int b) {
    // (The overlay's kind stays -1, as the try cleared it.)
    mark_wild_block(a, b, kRows);
    wild_str[a][b].act = true;
}

void t15_cbox::lay_balls(int n) {
    for (int j = 0; j < kRows; ++j) mark_cell(0, j, R_QB);
    n -= kRows;
    while (n >= 1)
        for (int i = 0; i < REEL_COUNT && n >= 1; ++i) {
            const int r = from_to(0, 2);
            if (wild_str[i][r].stat) continue;
            mark_cell(i, r, R_QB);
            --n;
        }
}

void t15_cbox::Cbox_EventRewrite() {
    if (cbox.event1kind == T15EVENT::BAT_HIT) {
        const int a = from_to(0, 4);
        const int b = from_to(0, 2);
        lay_bat_hit(a, b);
        refuse_three_balls();
    } else {
        lay_balls(ball_count(cbox.bonusjum));
    }
}
