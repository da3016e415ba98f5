/*
 * Builds a hold-and-respin outcome in two stages: a search steered by the overrides here, then a
 * second, bounded search for the respin. The first stage leaves the held symbol in
 * cbox.evsymbol_kind1, the held cells in wild_str and the payout in GetJumsu and AddJumsu.
 * Cbox_RespinCbox starts from that state, so it must follow a finished event build, and it then
 * overwrites the split and the hold marks. In free spins the bank in freestr counts too: it can
 * make an event a paying one and takes back what the respin's lines leave.
 */
#include "games/t16/t16_cbox.h"

#include <cstdint>

#include "engine/random.h"
#include "games/common/mystery_symbols.h"
#include "games/common/show_helpers.h"
#include "session/pub_static.h"

namespace {

using games::shows::from_to;

constexpr int kRows = 3;

games::SearchPolicy t16_policy() {
    games::SearchPolicy p = games::second_series_t13_policy();
    p.award_always_from = 40000;
    p.free_spin_show_rule = true;
    p.event_drop_every_try = true;
    return p;
}

// The event's bands: outside free spins by the target, in free spins by the
// larger of the bank and the target (a switched spin pays from the bank).
constexpr games::EventChoice kEvents{
    .base = {.draws = true, .bands = {1500, 1000, 500, 200, 15}, .kinds = {{{0, 1, 1}}}},
    .free = {.draws = true, .bands = {1500, 1000, 500, 200, 15}, .bank_counts = true, .kinds = {{{0, 1, 1}}}},
};

bool free_spins() { return pub_static::playstr.freespinsw; }

}  // namespace

t16_cbox::t16_cbox() : GameBuilder(T16PARA::ROW, t16_policy()) { set_event_choice(kEvents); }

bool t16_cbox::holdable(int kind) const {
    return kind == cbox.evsymbol_kind1 || kind == games::R_0W || kind == games::R_QB;
}

bool t16_cbox::reel_held(int i) const {
    for (int j = 0; j < kRows; ++j)
        if (!wild_str[i][j].stat) return false;
    return true;
}

int t16_cbox::lowest_upgrade() const {
    // The conditional covers the whole conjunction, so a missing free spin or event gives 0
    // whatever the bank holds.
    return free_spins() && cbox.event1sw && pub_static::freestr.jumsu >= 6000 ? 4 : 0;
}

void t16_cbox::CboxEventSet() {
    GameBuilder::CboxEventSet();
    if (cbox.freespin || cbox.event1sw) return;
    const bool paying = cbox.GetJumsu > 0 || (free_spins() && pub_static::freestr.win_sw);
    // In free spins win_sw marks a paying spin even while GetJumsu is still 0.
    if (paying) return;
    // An event that pays nothing: 1 in 35, in free spins 1 in 5.
    if (from_to(0, free_spins() ? 4 : 34) == 3) {
        cbox.event1sw = true;
        cbox.event1kind = T16EVENT::HOLD_AND_RESPIN;
    }
}

void t16_cbox::Cbox_TryStops() {
    if (cbox.event1sw) reelstr()[0].num = kEventStop;
}

void t16_cbox::Cbox_TryEvent() {
    cbox.evsymbol_kind1 = -1;
    cbox.changeevsw = false;
    // From the policy's drop try on the event is dropped here, so that the
    // try is scored without it.
    if (cbox.event1sw && params().event_drop_try && CbStr.cnt >= *params().event_drop_try) Cbox_DropEvent();
    if (cbox.event1sw) {
        GameBuilder::Cbox_TryEvent();
        return;
    }
    // An event dropped on this try: the try goes on as one without it.
    if (reeldim[0][0] == reeldim[0][1] && reeldim[0][1] == reeldim[0][2]) CbStr.next_sw = false;
}

void t16_cbox::Cbox_TryPlain() {
    cbox.evsymbol_kind1 = -1;
    cbox.changeevsw = false;
    // Without the event reel 0 never shows one symbol in all three cells.
    const auto& strip = (*tables().D_REEL)[0];
    // Reads the strip at the stop itself, wrapping at its end: a stop on the last position checks
    // that cell and positions 0 and 1.
    const int n = try_stops()[0];
    const int a = strip[size_t(n)];
    if (a == strip[size_t((n + 1) % games::STRIP_LENGTH)] && a == strip[size_t((n + 2) % games::STRIP_LENGTH)])
        CbStr.next_sw = false;
}

void t16_cbox::Cbox_EventRewrite() {
    cbox.evsymbol_kind1 = reelattr[0][0];
    // (The overlay was cleared as the try began.)
    const int held = hold_cells(cbox.evsymbol_kind1, games::R_0W, games::R_QB);
    // Nothing would be left to respin.
    if (held == games::REEL_COUNT * kRows) CbStr.next_sw = false;
}

void t16_cbox::Cbox_MysteryChange() {
    cbox.changeevsw = false;
    // An event that pays nothing gets no upgrade, and changeevsw stays false.
    if (cbox.event1sw && (cbox.GetJumsu > 0 || (free_spins() && pub_static::freestr.win_sw))) draw_upgrade();
}

void t16_cbox::draw_upgrade() {
    cbox.changedsymbol = from_to(lowest_upgrade(), games::R_0W);
    const int from = cbox.evsymbol_kind1;
    // changedsymbol only counts when changeevsw is set, which needs at least one replaced cell.
    if (games::replace_cells(reeldim, tables(), from, from, cbox.changedsymbol) > 0) cbox.changeevsw = true;
}

bool t16_cbox::Cbox_Respin_WinCheck(int jumsu, int r, int cnt) {
    const int d = jumsu - r;
    if (free_spins()) {
        // A free spin's respin may pay from a third of the amount up to all of it: for 100, line
        // wins from 33 to 100 pass.
        if (r < jumsu / 3 || d < 0) return false;
    } else if (r != jumsu) {
        if (cnt < 8000) return false;
        // Up to try 7999 only the exact amount passes; from 8000 on 70 percent is enough, so 1000
        // accepts 700 to 1000. The 64-bit product keeps a large amount from overflowing.
        const int64_t least = int64_t{jumsu} * 7 / 10;
        if (r < least || r > jumsu) return false;
    }
    settle_respin(jumsu, r);
    return true;
}

void t16_cbox::settle_respin(int jumsu, int r) {
    // Splits the amount without losing any: 1000 with a line win of 700 leaves 300 for the bank or
    // the extra win.
    const int d = jumsu - r;
    cbox.GetJumsu = r;
    cbox.AddJumsu = 0;
    if (free_spins() && pub_static::freestr.su != 0)
        pub_static::freestr.jumsu += d;
    else
        cbox.AddJumsu = d;
}

void t16_cbox::NoteRecord() {
    if (!cbox.event1sw) return;
    record.facts["held_symbol"] = cbox.evsymbol_kind1;
    if (cbox.changeevsw) record.facts["upgrade"] = cbox.changedsymbol;
}

void t16_cbox::Cbox_RespinCbox() {
    // Taken before the search, since settle_respin overwrites both parts.
    const int jumsu = cbox.GetJumsu + cbox.AddJumsu;
    const int held_kind = cbox.evsymbol_kind1;
    const bool upgrade = cbox.changeevsw;
    const int lowest = lowest_upgrade();
    bool whole[games::REEL_COUNT];
    for (int i = 0; i < games::REEL_COUNT; ++i) whole[i] = reel_held(i);

    const auto lay = [&](int) {
        for (int i = 0; i < games::REEL_COUNT; ++i) {
            if (whole[i]) continue;
            reelstr()[i].num = engine::Random::Range(0, games::STRIP_LENGTH);
            reelstr()[i].wildsw = false;
            Cbox_GetReel3(i);
            for (int j = 0; j < kRows; ++j) {
                WILD_STR& c = wild_str[i][j];
                // Keeps the face the strip drew, before a held face covers it in reeldim.
                reelattr[i][j] = reeldim[i][j];
                if (c.stat)
                    reeldim[i][j] = c.reelkind;
                else
                    c.reelkind = holdable(reeldim[i][j]) ? reeldim[i][j] : -1;
            }
        }
        // The loop above skips whole reels, so they may still show the previous try's upgrade;
        // their held faces are put back first.
        for (int i = 0; i < games::REEL_COUNT; ++i)
            for (int j = 0; j < kRows; ++j)
                if (whole[i]) reeldim[i][j] = wild_str[i][j].reelkind;
        if (upgrade) {
            cbox.changedsymbol = from_to(lowest, games::R_0W);
            // Only a higher symbol replaces the held one: with 2 held, a draw of 1 changes nothing
            // and a draw of 4 does. reelkind keeps the held symbol, so the next try still finds
            // these cells.
            if (cbox.changedsymbol > held_kind)
                for (int i = 0; i < games::REEL_COUNT; ++i)
                    for (int j = 0; j < kRows; ++j)
                        if (wild_str[i][j].reelkind == held_kind) reeldim[i][j] = cbox.changedsymbol;
        }
        return true;
    };
    const auto take = [&](int r, int n) { return Cbox_Respin_WinCheck(jumsu, r, n + 1); };
    const SecondResult res = second_search(kRespinTries, jumsu, lay, take);
    // When the tries run out, the line win the search returns is settled without passing the
    // acceptance check.
    if (res.exhausted) settle_respin(jumsu, res.linewin);
    // The upgrade the held cells show is the respin's own draw.
    if (upgrade) record.facts["upgrade"] = cbox.changedsymbol;

    for (int i = 0; i < games::REEL_COUNT; ++i)
        for (int j = 0; j < kRows; ++j) {
            WILD_STR& c = wild_str[i][j];
            c.act = false;
            // Holds are added only after the search, so a rejected try leaves none behind; act is
            // set just for the new ones.
            if (!c.stat && c.reelkind >= 0 && holdable(c.reelkind)) c.stat = c.act = true;
        }
    int stops[games::REEL_COUNT];
    for (int i = 0; i < games::REEL_COUNT; ++i) stops[i] = reelstr()[i].num;
    // Recorded after the marking above, so newly held cells count as held in it.
    record.facts["respins"].push_back(
        games::respin_record(tables(), stops, reeldim, [&](int i, int j) { return wild_str[i][j].stat; }));
}
