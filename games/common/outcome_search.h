#pragma once
// The outcome search that every game module's builder runs.
//
// For the amount a spin wins, the search draws random stops on the module's
// strips, lets the module rewrite the window, scores it against the lines and
// pay table and keeps the first layout that the acceptance rule of the
// situation takes. Its schedule relaxes the rule as the misses of a cycle
// mount (a smaller line win with the rest as extra win, a close window, the
// planned event dropped), and after a cycle of misses it turns the amount into
// a free-spin award. In free spins it spreads the free-spin bank
// (`freestr.jumsu`) over the spins.
//
// The series and their later forms differ in a policy: data (the schedule,
// the award and retrigger bands, what passes through ConvertJumsu, the bound
// and how the bounded path settles) and a few virtual steps (the acceptance
// rule of each series, the target, the give-up). A module's builder derives
// from its series' class and overrides only its hooks: the event choice, the
// per-try overlay and rewrite, the preview choice and, where its rules differ,
// the target, award, acceptance or give-up steps.
//
// Every random draw goes through engine::Random, in a fixed order, so a seeded
// run repeats exactly. Nothing is allocated while searching.
//
// The hook table: every virtual step of OutcomeSearch in the order one build
// calls them, with where it runs and its kind:
//   decide   returns what the search then does
//   replace  the search's own step, which the module may replace whole
//   notify   empty by default: the module's own work at that point
//
//   hook                        runs            kind     what it decides, and its default
//   most_line_win_multiplier()  build start     decide   the largest line_win_multiplier() of the spin (1)
//   Cbox_Getjumsu()             build start     replace  the target: spin_target() in the base game; in free
//                                                        spins the bank's pay-out (or a retrigger drawn by its
//                                                        size) and the switched spin's win_sw
//   spin_target()               build start     decide   the base-game target: the answer's win, the pre-reveal
//                                                        value in play mode 4 (preview_target), test_jumsu in
//                                                        test mode
//   Cbox_BonusAndJumsuSet()     build start     replace  the free-spin award: the band's draw, or always from
//                                                        award_always_from (drawn first with sure_award_draws)
//   Cbox_SetFreeSpinWinSu(j)    build start     replace  an award's 3, 4 or 5 bonus symbols by its amount (with
//                                                        sizes_award; on a retrigger with retrigger_sizes_award)
//   Cbox_SetFreeSpinBigPoint()  build start     replace  the award's big-point spin, drawn by its bonus count
//   CboxEventSet()              build start     replace  the spin's event: cleared, then drawn by the module's
//                                                        rows (set_event_choice; none by default)
//   award_bonus_room()          build start     decide   the most bonus symbols a window shows (check_award_room)
//   try_uses_window()           every try       decide   the try fills its window (an event try; in free spins
//                                                        with an overlay, event or wilds on every try)
//   Cbox_TryStops()             window try      notify   may move the try's stops before the window is filled
//   Cbox_TryFilled()            window try      notify   may change reeldim before its copy to reelattr
//   event_never_dropped()       drop try        decide   the planned event survives every drop (no)
//   Cbox_DropEvent()            drop try        replace  the planned event dropped on event_drop_try: off, its
//                                                        marks cleared, kind -1, its show's amount back
//   CboxAddWinSet()             addwin try      replace  the extra win switched on, on addwin_try
//   Cbox_TryPlain()             stops try       notify   a try scored from its stops: may refuse it (next_sw)
//   Cbox_FreeSpinOverlay()      window try      notify   the free-spin overlay (with free_spin_overlay)
//   Cbox_TryEvent()             window try      replace  the event step: the overlay cleared, the rewrite, the
//                                                        guard
//   Cbox_EventRewrite()         window try      notify   the event's rewrite of the window
//   Cbox_EventGuard()           window try      replace  refuses an event try whose strip faces show three or
//                                                        more bonus symbols
//   Cbox_MysteryChange()        window try      replace  the mystery change (with mystery_change every mystery
//                                                        symbol becomes one drawn from 0 to 9; else nothing)
//   Cbox_OwnCheck(t, ok)        window try      decide   a module's own verdict on the window (none)
//   Cbox_BonusGate(n)           every try       decide   the bonus count against the award: exactly the award's
//                                                        three or more, any other spin fewer than three
//   score_window()              window try      replace  the window's line pay (the line scorer)
//   line_win_multiplier()       every try       decide   the factor on the try's line win (1)
//   Cbox_Accept(t, r)           every try       decide   the policy's acceptance rule (accept_rule)
//   event_rows_apply()          every try       decide   the first series judges by its event rows (while
//                                                        event1sw)
//   unpayable_settles_at_once() build start     decide   a free spin that no row can pay
//                                                        (free_spin_amount_unplaceable) settles before any
//                                                        try (yes)
//   Cbox_GiveUp()               cycle missed    decide   what a cycle of misses makes of the spin (give_up);
//                                                        false: the bounded path
//   Cbox_EnterFallback()        bounded path    notify   an amount held elsewhere moved back into the target
//   Cbox_YegoSet()              build end       replace  the preview choice (with preview_in_build; none)
//
// A try runs its hooks in this order but for two policy values: with
// rewrite_first its rewrite (Cbox_TryPlain, or the overlay and the event
// step) comes before the drop and the extra-win switch; with mystery_change
// but not rewrite_first the mystery change runs inside the event step,
// before the guard. A "window try" fills its window (try_uses_window, or
// with mystery_change stops that show a mystery symbol); a "stops try" is
// scored straight from its stops.
#include <algorithm>
#include <array>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/random.h"
#include "games/common/bonus_stops.h"
#include "games/common/cbox_records.h"
#include "games/common/line_scorer.h"
#include "games/common/reel_tables.h"
#include "games/common/search_notes.h"

namespace games {

// The acceptance rule a policy judges a try's line win by.
enum class AcceptRule {
    first_series,   // the base game's rows, the free-spin event rows and the plain free-spin rows
    second_series,  // the cases A award, B normal play, C free spin with an event, D/E other free spins
};

// How the first series spreads the free-spin bank over the spins.
enum class FreeSpinRule {
    // The bank pays out on the last spin or the big-point spin, where a
    // retrigger drawn by the bank's size may come instead.
    last_or_big_point,
    // The bank pays out on the big-point spin alone and never retriggers;
    // every free spin is judged by the bank rows (accept_free_spin_bank),
    // and what is left at the end is the feature's end show's to pay.
    big_point_only,
};

// What a cycle of misses turns the spin into.
enum class GiveUpRule {
    // The event is dropped; in free spins a retrigger of 3 carries the
    // amount, outside them an award of 3 (a target of 0 tries again).
    retrigger,
    // The event is dropped; in free spins and for a target of 0 the tries
    // go on, else an award of 3.
    drop_event_go_on,
    // In free spins and for a target of 0 the tries go on with the event
    // kept; else the event is dropped for an award of 3.
    keep_event_go_on,
    // No give-up: a new cycle starts with nothing changed, until the cycle
    // bound.
    never,
};

// What the series and games differ in by value. Each field's comment ends
// with where the game tables of the groups (the presets below) give it, in
// brackets:
//   g13 value   the g13 group's (g13-g18) builder table of per-game values
//               (its rows)
//   t13 value   the t13 group's (t13-t16) builder table of per-game values
//               (its rows)
//   t17 column  the t17 group's (t17-t24) builder table of differences (its
//               columns)
//   g07 point n the g07 group's (g07-g12) numbered builder points of variation
//   t07 points  the t07 group's (t07-t12) builder points of variation
//   no column   the search's own, which no game table gives
struct SearchPolicy {
    // The series' acceptance rule. [t17 column: 'Cbox_WinCheck'; t13 value: 'cases']
    AcceptRule accept_rule = AcceptRule::first_series;
    // [t07 points: 'the limits 8000 (70 % acceptance), 9000 (extra win, event
    // dropped) and 10000 (free-spin fallback)']
    int loop_limit = 10000;   // tries per cycle
    // The try of a cycle on which CboxAddWinSet runs, and whether it then
    // needs pub_static::ADDWIN_USE.
    // [t07 points: 'the limits 8000 (70 % acceptance), 9000 (extra win, event
    // dropped) and 10000 (free-spin fallback)'; g13: the same in every game]
    int addwin_try = 1000;
    bool addwin_needs_switch = true;
    // From this try of a cycle a base-game window paying close_win_percent to
    // 100 % of the target is taken, the rest as extra win (none: never).
    // [t07 points: 'the limits 8000 (70 % acceptance), 9000 (extra win, event
    // dropped) and 10000 (free-spin fallback)']
    std::optional<int> close_win_try;
    int close_win_percent = 70;
    // The try of a cycle on which a planned event is dropped (none: never; the
    // give-up after a cycle of misses drops it in any case), and whether it is
    // dropped on every later try of the cycle too (an event that every try
    // lays anew). The drop runs before that try's CboxAddWinSet, so that an
    // amount the show held is back in the target when the extra win is
    // switched on.
    // [t13 value: 'event drop'; t17 column: 'rewrites in the try loop' (the show
    // dropped at 9000); t07 points: the limits]
    std::optional<int> event_drop_try;
    bool event_drop_every_try = false;
    // Cycles of misses in one build after which the search stops looking for the
    // situation's layout and settles what it could not place beside the lines;
    // an award of 4 or 5 bonus symbols first falls back to the award of 3,
    // which gets as many cycles again.
    // [no column: the search's own bound]
    int max_cycles = 8;
    // Retrigger and award thresholds pass through pub_static::ConvertJumsu.
    // [g13 value: 'award bands' (converted or raw)]
    bool convert_thresholds = false;
    // Targets from which the award draws eventsel1, eventsel2, eventsel3, eventsel4.
    // [g13 value: 'award bands'; t17 column: 'award bands, freesu']
    std::array<int, 4> award_bands{2000, 1000, 500, 200};
    // An award sizes its bonus count with Cbox_SetFreeSpinWinSu (3, 4 or 5);
    // a retrigger on a pay-out free spin too.
    // sizes_award [g13 value: 'bonus symbols of an award'; t17 column: 'award
    // bands, freesu']; retrigger_sizes_award [t17 column: 'Cbox_Getjumsu
    // retrigger']
    bool sizes_award = false;
    bool retrigger_sizes_award = false;
    // Play mode 4 takes the base-game target from the pre-reveal value.
    // [g07 point 2: 'the play-mode-4 target']
    bool preview_target = false;
    // In free spins an event spin follows the event rows of the acceptance rule.
    // [g07 point 6: 'further acceptance cases for event spins during free
    // spins'; t07 points: 'the free-spin event case of Cbox_WinCheck']
    bool free_spin_event_rows = true;
    // More free spins won within free spins carry no line win (else a small
    // one taken from the bank, as an award in the base game).
    // [t07 points: 'the line win allowed on an award layout']
    bool retrigger_without_line_win = false;
    // In free spins every try carries the module's free-spin event
    // (`event1sw` set on every try, its rewrite applied).
    // [g13 value: 'event on every free-spin try'; g07 point 4: 'a forced event
    // in free spins']
    bool free_spin_event_every_try = false;
    // In free spins every try passes through the module's free-spin overlay.
    // [t17 column: 'rewrites in the try loop' (free-spin wild overlays)]
    bool free_spin_overlay = false;
    // The kind every overlay cell holds as an event try's rewrite starts
    // (the overlay cleared).
    // [no column: a game's own event rewrite]
    int event_overlay_kind = -1;
    // The free-spin overlay covers at least this many whole reels, which then
    // show no bonus symbol.
    // [t17 column: 'rewrites in the try loop' (free-spin wild reels)]
    int free_spin_overlay_min_reels = 0;
    // In free spins every try lays from `min` to `max` wild cells over the
    // window (max 0: none), each drawn reel first, then row, and drawn again
    // while it is already laid; with `refuse_strip_wild` a drawn cell that
    // shows a wild on the strip rejects the try. The cells are marked in
    // wild_str (stat, reelkind 10) and written into reeldim; reelattr keeps
    // the strip faces.
    // [t17 column: 'rewrites in the try loop' (free-spin wild overlays)]
    struct FreeSpinWilds {
        int min = 0;
        int max = 0;
        bool refuse_strip_wild = false;
    };
    FreeSpinWilds free_spin_wilds{};
    // In free spins a try whose strip faces (reelattr) show three or more
    // bonus symbols is rejected unless the spin retriggers, as an event try
    // is.
    // [t17 column: 'rewrites in the try loop' (3+ bonus void in free spins);
    // g13 value: 'guard while the event is on']
    bool free_spin_bonus_guard = false;
    // An award or retrigger asking for more bonus symbols than a window can
    // show goes straight to the give-up (the fallback award of 3) instead of
    // spending a cycle of tries.
    // [no column: the search's own]
    bool check_award_room = false;
    // The build ends with the preview choice (Cbox_YegoSet); a module whose
    // preview starts only after the reels stop calls it itself.
    // [g13 value: 'preview hook'; t17 column: 'preview choice']
    bool preview_in_build = true;
    // Whether a free spin other than the last and the big-point spin may pay
    // part of the bank (freestr.win_sw): none may; every one may, without a
    // draw; or each with chance 1 in win_sw_odds, drawn.
    // [t13 value: 'free-spin target' (win_sw on every other spin); a game's
    // own odds]
    enum class WinSwitch { never, always, drawn };
    WinSwitch win_sw = WinSwitch::drawn;
    int win_sw_odds = 3;
    // In free spins a spin with an event follows the show rule (the case of
    // accept_show_free_spin) instead of the bank-event case C.
    // [t13 value: 'cases'; t17 column: 'Cbox_WinCheck' (the free-spin show
    // branch)]
    bool free_spin_show_rule = false;
    // From this target (a threshold) a base-game spin is an award whatever
    // its draw (none: never).
    // [t13 value: 'extra award rule'; t17 column: 'award bands, freesu'
    // (always from 40000, converted)]
    std::optional<int> award_always_from;
    // A target in the sure award band draws its band's table all the same,
    // before the award (the draws after it as they would be without the
    // sure band); off: a sure award draws nothing.
    // [t17 column: 'award bands, freesu']
    bool sure_award_draws = true;
    // How the first series pays the bank out in free spins, and what a cycle
    // of misses does.
    // [g13 value: 'free-spin rule']
    FreeSpinRule free_spin_rule = FreeSpinRule::last_or_big_point;
    // The free-spin event rows also take a window that pays nothing where
    // the spin has nothing to pay (no bank and no amount), and on the last
    // spin (with the extra win allowed) pay its whole amount as extra win.
    // [no column: a game's own free-spin event rows]
    bool free_event_rows_pay_nothing = false;
    // [g13 value: 'after 10000 misses'; t13 value: 'give-up']
    GiveUpRule give_up = GiveUpRule::retrigger;
    // Every try passes through the mystery change (Cbox_MysteryChange) after
    // the event's rewrite and before its guard (with rewrite_first: after
    // the try's event drop and extra-win switch); a try whose stops show a
    // mystery symbol has its window filled for it.
    // [g13 value: 'other steps inside a try' (mystery symbols changed to
    // changedsymbol); t17 column: 'rewrites in the try loop' (12s)]
    bool mystery_change = false;
    // The pay-out free spin may turn into a retrigger by a draw on the
    // bank's size (else it always takes the bank).
    // [t13 value: 'free-spin target' (no retrigger); t17 column:
    // 'Cbox_Getjumsu retrigger']
    bool retrigger_draw = true;
    // A try's rewrite (and the free-spin overlay) runs before the try's
    // extra-win switch and event drop, and its mystery change after them
    // (else the rewrite follows them).
    // [t13 value: 'event drop' (in the rewrite hook, from 9000 on)]
    bool rewrite_first = false;
    // The window's bonus symbols must agree with the award (an award its
    // count of three or more, any other spin fewer than three); off: the
    // bonus count is not read.
    // [t13 value: 'bonus agreement']
    bool bonus_agreement = true;
    // The awarding spin is judged as normal play, by its target left after
    // the award (0: no line win), not by the award's row.
    // [t13 value: 'cases' (t13's)]
    bool award_as_normal_play = false;
    // An awarding window is taken only when it pays no line win (else one
    // of at most the bet may be taken from the bank).
    // [t07 points: 'the line win allowed on an award layout']
    bool award_without_line_win = false;
    // Tries that cannot be taken are not made: where the base-game rule
    // takes no line win below an amount that no window of the spin can pay
    // (the pay table's top pay on every line, times the most multiplier),
    // the search goes on from the next step of its schedule (the extra-win
    // switch, the close window, the event drop, the end of the cycle), as
    // the tries up to it would all have missed. And an award's tries scored
    // from their stops (with window_adds_no_bonus every try the gate decides
    // by a count) are made only where the stops show a bonus count the gate
    // can take: the run of refused tries before one is drawn from one random
    // number, with the same chances (BonusStops). Off: every try is made,
    // and tries taken where the rule had said none could be are counted
    // (broken_skips()), which must stay 0.
    // [no column: the search's own]
    bool skip_unreachable_tries = true;
    // A try's own hooks switch the event on or off (or choose whether its
    // rows apply), so that the tries of one stretch of the schedule may take
    // either rows of the rule: a rejected try then leaves out only the tries
    // that neither rows could take (in the base game the least either rows
    // take; in free spins once each rows the tries may take,
    // rows_tries_may_take(), has said that it takes none).
    // [no column: the search's own]
    bool event_switched_by_tries = false;
    // No hook of a try whose window is filled moves a stop or writes a bonus
    // symbol, and no own check decides a window before the gate: the window
    // shows at most its stops' bonus symbols, so a try whose stops show
    // fewer than the gate ever takes is refused (see skip_unreachable_tries).
    // [no column: the search's own]
    bool window_adds_no_bonus = false;
};

// The first modules' form of the first series (the plain defaults).
inline SearchPolicy first_series_policy() { return SearchPolicy{}; }

// The first series as its later modules run it: converted thresholds, the
// award at 1500/700/300/100 sized to 3-5 bonus symbols, the pre-reveal target
// in play mode 4, and in free spins the module's free-spin event on every try
// with the plain free-spin rows of the acceptance rule.
inline SearchPolicy first_series_later_policy() {
    SearchPolicy p;
    p.convert_thresholds = true;
    p.award_bands = {1500, 700, 300, 100};
    p.sizes_award = true;
    p.preview_target = true;
    p.free_spin_event_rows = false;
    p.free_spin_event_every_try = true;
    p.check_award_room = true;
    return p;
}

// The first series as g13 and its group run it: the later modules' values
// with the bank paid out on the big-point spin alone (no retrigger), the
// bank rows in every free spin, and a give-up that drops the event and in
// free spins (or for a target of 0) simply tries again.
inline SearchPolicy first_series_g13_policy() {
    SearchPolicy p;
    p.convert_thresholds = true;
    p.award_bands = {1500, 700, 300, 100};
    p.sizes_award = true;
    p.preview_target = true;
    p.free_spin_event_every_try = true;
    p.check_award_room = true;
    p.free_spin_rule = FreeSpinRule::big_point_only;
    p.give_up = GiveUpRule::drop_event_go_on;
    return p;
}

// The g13 group's policy as g14 and g16 run it: free-spin rule B (the bank
// paid on the last or the big-point spin, where a retrigger may come
// instead; the give-up a retrigger in free spins), awards always of 3 bonus
// symbols, and the event the builder's own choice in free spins too, a free
// spin with one judged by the event rows.
inline SearchPolicy first_series_g14_policy() {
    SearchPolicy p = first_series_g13_policy();
    p.sizes_award = false;
    p.free_spin_event_rows = true;
    p.free_spin_event_every_try = false;
    p.free_spin_rule = FreeSpinRule::last_or_big_point;
    p.give_up = GiveUpRule::retrigger;
    return p;
}

// The second series: the extra win from try 9000 without the switch, a close
// window from try 8000, the planned event dropped at try 9000, converted
// thresholds, sized awards and retriggers, the pre-reveal target.
inline SearchPolicy second_series_policy() {
    SearchPolicy p;
    p.accept_rule = AcceptRule::second_series;
    p.addwin_try = 9000;
    p.addwin_needs_switch = false;
    p.close_win_try = 8000;
    p.event_drop_try = 9000;
    p.convert_thresholds = true;
    p.award_bands = {1500, 700, 300, 100};
    p.sizes_award = true;
    p.retrigger_sizes_award = true;
    p.preview_target = true;
    p.check_award_room = true;
    return p;
}

// The second series' later group (t17-t24), with t17's values where its
// games differ: every award and retrigger of 3 bonus symbols, whatever the
// amount.
inline SearchPolicy second_series_t17_policy() {
    SearchPolicy p = second_series_policy();
    p.sizes_award = false;
    p.retrigger_sizes_award = false;
    return p;
}

// The second series' later group (t07-t12): an award from C(120) up, not
// C(100).
inline SearchPolicy second_series_t07_policy() {
    SearchPolicy p = second_series_policy();
    p.award_bands[3] = 120;
    return p;
}

// The second series as its later modules (t13 on) run it: awards of three
// bonus symbols only, a try's rewrite before its try-9000 step, and no
// free-spin event rows (a free spin is judged by the bank cases alone).
inline SearchPolicy second_series_t13_policy() {
    SearchPolicy p = second_series_policy();
    p.sizes_award = false;
    p.retrigger_sizes_award = false;
    p.rewrite_first = true;
    p.free_spin_event_rows = false;
    return p;
}

// The second series with a free-spin overlay on every try that covers at
// least one whole reel.
inline SearchPolicy second_series_reel_overlay_policy() {
    SearchPolicy p = second_series_policy();
    p.free_spin_overlay = true;
    p.free_spin_overlay_min_reels = 1;
    return p;
}

// The first series' name for the policy.
using CboxParams = SearchPolicy;

// The event's chance in the four bands below the sure one: ten entries each,
// one drawn.
using EventBands = bool[4][10];

// The kinds an event may take from an amount up: first to last drawn evenly,
// or, when they are the same, that kind without a draw.
struct EventKinds {
    int from = 0;   // points per level, never converted
    int first = 0;
    int last = 0;
};

// A situation's kinds by amount, the highest `from` first (entries left at
// their defaults close the table).
using EventKindTable = std::array<EventKinds, 5>;

// The event choice of one situation, the base game or the free spins: the
// bands of the spin's amount, from which the event stands always (bands[0])
// or by one entry of the chance tables 1 to 4 (bands[1] to bands[4]), and
// the kind it then takes. An award spin never draws an event.
struct EventRow {
    // Whether the situation draws an event at all. A row that draws none
    // still names its kind, kinds[0].first: that of an event the search lays
    // on every try (0: none).
    bool draws = false;
    std::array<int, 5> bands{};
    // The bands pass through pub_static::ConvertJumsu.
    bool converted = true;
    // The free-spin bank counts: the amount is the larger of the target and
    // the bank, and a switched spin, which pays from the bank, draws without
    // a target of its own.
    bool bank_counts = false;
    // The kind by the amount: the first entry whose `from` it reaches, the
    // highest first. An entry left at its defaults takes any amount (kind 0).
    EventKindTable kinds{};
    // When not empty, the kind is one entry of this table instead, drawn by
    // its index.
    std::span<const int> kind_table{};

    // The amount the bands are read against.
    int amount(int target, int bank) const;
    // Whether an event stands for `amount` (one draw in the chance bands).
    bool draw_event(int amount, const EventBands& chances) const;
    // The event's kind for `amount` (one draw, or none for a single kind).
    int draw_kind(int amount) const;
};

// The same row with the free-spin bank counted, as most modules' free spins
// draw.
constexpr EventRow with_bank(EventRow row) {
    row.bank_counts = true;
    return row;
}

// A module's event choice: a row for each situation, and the chance tables
// both draw from (none: eventdim1 to eventdim4, 9, 8, 7 and 6 in 10).
struct EventChoice {
    EventRow base{};
    EventRow free{};
    const EventBands* chances = nullptr;
};

// What the tries of one stretch of the schedule may show beyond their
// strips' faces, as the spin stands (its event standing or dropped, and its
// kind): the symbols their hooks may write in each cell (every rewrite of a
// cell, a mystery symbol's change included), and the largest factor
// line_win_multiplier() may give them.
struct TryReach {
    LineScorer::CellSymbols writes{};
    int most_multiplier = 1;
    // Any symbol in any cell: the pay table's top pay on every line.
    bool anything = false;

    static TryReach any_symbol(int most_multiplier) {
        TryReach r;
        r.anything = true;
        r.most_multiplier = most_multiplier;
        return r;
    }
    // Adds `symbols` (bit k for kind k, bit R_0W the wild) to every row of
    // reels first to last.
    TryReach& writes_on_reels(int first, int last, unsigned symbols) {
        for (int i = std::max(first, 0); i <= std::min(last, REEL_COUNT - 1); ++i)
            for (auto& cell : writes.cell[i]) cell = static_cast<uint16_t>(cell | symbols);
        return *this;
    }
    TryReach& wild_on_reels(int first, int last) { return writes_on_reels(first, last, 1u << R_0W); }
    // Kinds 0-9 and the wild.
    static constexpr unsigned ANY_LINE_SYMBOL = (2u << R_0W) - 1;
};

class OutcomeSearch {
public:
    // The search's working values.
    struct CBSTR_ {
        int cnt = 0;             // tries in the current cycle
        bool next_sw = true;     // this try may still be accepted
        int free_su_check = 0;   // bonus symbols in reelattr of an event try
        int sym_kind = 0;        // the event's symbol
        int sym_su = 0;          // event cells still to place
        int wild_cnt = 0;
        int rnd = 0;             // last retrigger or pay-out draw
        int eventsw = 0;         // last award draw
        int jumsuhap = 0;        // the window's line win in points
        int freesu = 0;          // bonus symbols counted, 0 when fewer than 3
        int jumcheck_su = 0;
        int jumcheck_wildsu = 0;
        int jumcheck_jumsu = 0;
    };

    explicit OutcomeSearch(const ReelTables& tables, const SearchPolicy& params = {});
    virtual ~OutcomeSearch() = default;
    OutcomeSearch(const OutcomeSearch&) = delete;
    OutcomeSearch& operator=(const OutcomeSearch&) = delete;

    // The five reel records the stops go to (the main class's); the builder keeps
    // its own records until this is called.
    void bind_reels(REEL_STR* reels) { reelstr_ = reels ? reels : own_reels_; }
    REEL_STR* reelstr() { return reelstr_; }
    const REEL_STR* reelstr() const { return reelstr_; }

    // Plays on other tables from now on (a module that changed its strips).
    void set_tables(const ReelTables& tables);
    const ReelTables& tables() const { return tables_; }
    const SearchPolicy& params() const { return params_; }
    const EventChoice& event_choice() const { return event_choice_; }
    SearchPolicy& params() { return params_; }
    const LineScorer& scorer() const { return scorer_; }

    // The whole search for one spin. On return reelstr()[i].num holds the stops;
    // reeldim, reelattr, reelloc and wild_str describe the window; cbox the
    // decisions; LineStr the lines; playstr.jumsu / addjumsu the amounts times the
    // bet level; the free-spin bank and big point are updated.
    void Cbox();

    // reeldim[i][j] when kind is 0, else reelattr[i][j].
    int GetSymbolAttrKind(int i, int j, int kind) const;
    void SetSymbolAttrKind(int i, int j, int kind);

    // Fills reel i of the window from its stop (3 or 4 rows).
    void Cbox_GetReel3(int i);
    void Cbox_GetReel4(int i);
    // Scores the window in reeldim against the target and applies the acceptance rule.
    bool Cbox_WinCheck(int jumsu);

    // The build's cycles of 10000 misses so far, and whether it ended in the
    // bounded path (what it could not place settled beside the lines).
    int cycles() const { return cycles_; }
    // The amount this spin was asked to pay, as the target step set it (before
    // an award moved it into the bank).
    int spin_amount() const { return spin_amount_; }
    bool fell_back() const { return fallback_; }
    // The most line win (converted points, times the most multiplier) any
    // window of this spin can pay.
    int most_line_win() const;
    // Tries the search left out in this build because none could be taken
    // (with the policy's skip_unreachable_tries), or, with it off, the tries
    // the base-game rule would have left out (which of the tries a bonus
    // count refuses would be left out is drawn, not known: they are not
    // counted there); and, with it off, how many tries either rule would
    // have left out were taken all the same (since the builder was made).
    int skipped_tries() const { return skipped_tries_; }
    int broken_skips() const { return broken_skips_; }
    // What the last build decided, for the spin's record.
    const SearchNotes& search_notes() const { return notes_; }

    WILD_STR wild_str[REEL_COUNT][MAX_ROWS];
    CBOX_STR cbox;
    std::vector<LINE_STR> LineStr;   // one entry per pay line
    int reeldim[REEL_COUNT][MAX_ROWS] = {};
    int reelloc[REEL_COUNT][MAX_ROWS] = {};
    int reelattr[REEL_COUNT][MAX_ROWS] = {};
    CBSTR_ CbStr;
    int symdim[11] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    int eventsel1[10] = {0, 1, 0, 0, 1, 1, 1, 1, 0, 1};
    int eventsel2[10] = {0, 1, 1, 0, 1, 0, 1, 0, 1, 0};
    int eventsel3[10] = {0, 0, 1, 0, 1, 1, 0, 1, 0, 0};
    int eventsel4[10] = {0, 1, 0, 1, 0, 0, 0, 0, 0, 0};
    // The event's chance in the four bands below the sure one, 9, 8, 7 and 6
    // in 10 as most games have them; a game with other chances sets its own.
    bool eventdim1[10] = {1, 1, 0, 1, 1, 1, 1, 1, 1, 1};
    bool eventdim2[10] = {0, 1, 1, 1, 1, 1, 1, 1, 0, 1};
    bool eventdim3[10] = {1, 0, 1, 1, 1, 1, 0, 1, 1, 0};
    bool eventdim4[10] = {1, 0, 1, 1, 0, 0, 1, 1, 0, 1};
    // The base-game target in test mode (set by the control panel's test keys).
    int test_jumsu = 0;
    // In test mode, keep test_jumsu in place of the control panel's test
    // draw (scripted runs and tests choose the amount).
    bool use_test_jumsu = false;

protected:
    // ---- Steps a module may replace. ----
    // The target: base game from the server (spin_target), free spins from the bank.
    virtual void Cbox_Getjumsu();
    // The free-spin award by the target's band.
    virtual void Cbox_BonusAndJumsuSet();
    // The award's bonus count by its amount (only with params().sizes_award).
    virtual void Cbox_SetFreeSpinWinSu(int jumsu);
    virtual void Cbox_SetFreeSpinBigPoint();
    // The event choice; the plain one clears every event field and draws by
    // the module's rows (set_event_choice; by default none).
    virtual void CboxEventSet();
    virtual void CboxAddWinSet();
    // The planned event is dropped for the rest of the build (the policy's
    // try): no longer shown, its marks cleared, kind -1, and what its show
    // would have paid (cbox.bonusjum) back in the target.
    virtual void Cbox_DropEvent();
    // Whether the planned event is one that no path drops (the try-9000
    // step, the give-up, the bounded path): its show pays the whole amount
    // (held in cbox.bonusjum) and the lines nothing, which every window
    // without line win can carry. None by default.
    virtual bool event_never_dropped() const { return false; }
    // The preview choice; the plain one chooses none.
    virtual void Cbox_YegoSet();

    // ---- Hooks inside one try. ----
    // The base-game target: the spin answer's win (stgs), the pre-reveal value
    // in play mode 4 when params().preview_target, or test_jumsu in test mode.
    virtual int spin_target();
    // Whether this try needs its window filled and passes through the try hooks;
    // a try that does not is scored straight from its stops. By default: an
    // event try, and in free spins every try when the policy gives free spins
    // an overlay or an event on every try.
    virtual bool try_uses_window();
    // May change this try's stops (reelstr()[i].num) before the window is filled.
    virtual void Cbox_TryStops() {}
    // May change reeldim after the fill, before it is copied to reelattr.
    // (The default tells the search that reelattr will show the stops'
    // faces: the guard then counts their bonus symbols from the stops.)
    virtual void Cbox_TryFilled() { attr_shows_stops_ = true; }
    // The free-spin overlay of a try (in free spins, with the policy's
    // free_spin_overlay), after the window is copied to reelattr and before
    // the event step.
    virtual void Cbox_FreeSpinOverlay() {}
    // The event step of a try: with an event (in free spins with the policy's
    // free_spin_event_every_try, on every try), the overlay is cleared, the
    // event rewrites the window (Cbox_EventRewrite) and the guard runs
    // (Cbox_EventGuard).
    virtual void Cbox_TryEvent();
    virtual void Cbox_EventRewrite() {}
    // A try scored straight from its stops (no window filled): may clear
    // next_sw from the stops alone (try_stops()).
    virtual void Cbox_TryPlain() {}
    // Three or more bonus symbols on the strip faces reject an event try.
    virtual void Cbox_EventGuard();
    // The mystery change of a try whose window is filled: it may change
    // cells of reeldim (cbox.changedsymbol, changeevsw) or clear next_sw.
    // With the policy's mystery_change it runs inside the event step, after
    // the rewrite and before the guard (with rewrite_first: after the try's
    // drop and extra-win step), and by default every mystery symbol of the
    // window becomes one symbol drawn from 0 to 9 (reveal_mystery);
    // otherwise it runs after the rewrite and event step and does nothing
    // by default.
    virtual void Cbox_MysteryChange();
    // The bonus symbols of a scored window (`bonus` of them) against the
    // spin's award: sets cbox.freecheck and CbStr.freesu and tells whether
    // the try may go on. By default an award needs exactly its count of
    // three or more, any other spin fewer than three. It decides by the count
    // and the spin as it stands alone: the search asks it of every count, to
    // leave out the tries whose stops show none it takes.
    virtual bool Cbox_BonusGate(int bonus);
    // The bounded path is about to start: a module that holds part of the
    // amount elsewhere (a feature's amount in the bank) moves it into
    // cbox.GetJumsu here, while the planned event still stands.
    virtual void Cbox_EnterFallback() {}
    // The policy's acceptance rule (the bonus count has already been
    // checked against the award); sets GetJumsu, AddJumsu and the bank on success.
    virtual bool Cbox_Accept(int target, int linewin);
    // The first series' rows, for a module that composes its own: the base
    // game (with and without event); a free spin with an event; a free spin
    // without one (switched, last and big-point spins).
    bool accept_base_game(int target, int linewin);
    bool accept_free_spin_event(int target, int linewin);
    bool accept_free_spin(int target, int linewin);
    // Every free spin where the bank pays out on the big-point spin alone: a
    // switched spin a part of the bank, the big-point spin a part of its
    // amount with the rest back into the bank, any other spin nothing.
    bool accept_free_spin_bank(int target, int linewin);
    // Whether the first series judges the spin's event by its event rows (by
    // default any event; a module whose events keep the plain rows names
    // those that do not).
    virtual bool event_rows_apply() const { return cbox.event1sw; }
    // The rows a try may take (PLAIN_ROWS, EVENT_ROWS: those where
    // event_rows_apply()), where a try's hooks choose them (the policy's
    // event_switched_by_tries), as the spin stands up to the next step of
    // the schedule: by default either; a module whose event cannot come for
    // some amounts says so.
    static constexpr unsigned PLAIN_ROWS = 1u;
    static constexpr unsigned EVENT_ROWS = 2u;
    virtual unsigned rows_tries_may_take() const { return PLAIN_ROWS | EVENT_ROWS; }
    // The second series' cases: B normal play (B1 with the extra win allowed,
    // B2 otherwise); C a free spin with an event (C1 from the bank, C2
    // without one); D the last or big-point free spin without an event; E
    // any other free spin. (A, the award spin, is accept_award.)
    bool accept_normal_play(int target, int linewin);
    bool accept_bank_event(int target, int linewin);
    // The show rule of a free spin with an event: with a bank, a part of it
    // only on a switched spin (win_sw), else nothing; with an empty bank the
    // spin's own amount, what the lines leave going back to the bank (as
    // extra win on the last spin), and without an amount nothing.
    bool accept_show_free_spin(int target, int linewin);
    bool accept_bank_free_spin(int target, int linewin);
    // A module that judges a try's window its own way (neither by the award
    // agreement nor by the lines) decides here, for tries whose window is
    // filled: true when it has decided, its verdict in `accepted`. On
    // acceptance it writes GetJumsu, AddJumsu, the bank and LineStr itself.
    // (The rule's word that no try up to the next step of the schedule can
    // be taken counts only on tries scored from their stops and where this
    // default ran: a module whose own check decides some windows of a spin
    // must not leave the others to this default, nor score others from their
    // stops.)
    virtual bool Cbox_OwnCheck(int target, bool& accepted) {
        (void)target;
        (void)accepted;
        own_check_default_ = true;
        return false;
    }
    // A free spin that no row of the search's can pay (no event planned,
    // free_spin_amount_unplaceable()) goes to the bounded path before its
    // first try, as the give-up would send it there after a cycle of misses
    // that no try could end. A module whose own check or give-up decides
    // such a spin says no.
    virtual bool unpayable_settles_at_once() const { return true; }
    // After a cycle of misses. Returns false to end the search in the bounded path.
    virtual bool Cbox_GiveUp();
    // The most bonus symbols a window of this situation can show: the strips'
    // most per reel, less, in free spins, the reels the overlay always covers.
    virtual int award_bonus_room() const;

    // What this try's line win is multiplied by before the acceptance rule
    // compares it and pays it (LineStr keeps the lines' own pays); 1 by
    // default and always in the bounded path.
    virtual int line_win_multiplier() const { return 1; }
    // The most line_win_multiplier() gives on any try of a spin: a module
    // that multiplies gives its largest factor here.
    virtual int most_line_win_multiplier() const { return 1; }
    // What every try up to the next step of the schedule may show beyond its
    // strips' faces, as the spin stands now; asked as the search starts, as
    // a cycle ends and as the event is dropped (a module whose event or
    // kind changes at other tries gives what all of them may write). It
    // bounds the line win a base-game rule compares with the least it
    // takes. By default any symbol anywhere, times the most multiplier.
    virtual TryReach try_reach() const { return TryReach::any_symbol(most_line_win_multiplier()); }

    // Scores the window in reeldim (the default is the line scorer; a module
    // with its own scoring replaces it). Within a try it is called right after
    // the window's bonus symbols are counted, and the default scores the
    // columns that count was taken from.
    virtual LineScorer::Result score_window();

    // One try of the search: stops, window, event step, scoring and acceptance.
    bool Cbox_Try();
    // What a build starts from before its target is taken: the cycle's
    // counters cleared and the spin's most line win taken (Cbox() calls it;
    // a caller that runs tries of its own calls it first).
    void begin_build();

    // ---- Helpers for modules. ----
    // The awarding spin's row of the acceptance rule, the same in both series:
    // no line win, or one of at most the bet taken from the bank.
    bool accept_award(int linewin);
    // In free spins, outside an award: no row of the acceptance rule that
    // judges the spin (and, with an event that may come or go, neither the
    // event's rows nor the plain ones) can take any window, by what the rows
    // ask of the line win: a part of an amount or of the bank below the
    // least line win, or exactly an amount that no line win makes (below the
    // least line win, or off the line pays' unit). Rows that take a part of
    // the amount (the big-point spin's, the last spin's with the extra win)
    // need no exact amount. A retrigger carrying such a spin's amount would
    // come back for ever; the spin settles instead.
    bool free_spin_amount_unplaceable() const;
    // Every cell of the overlay off (stat, and with with_act act too), its
    // kind `kind`.
    void clear_overlay(bool with_act, int kind = -1);
    // A base-game rule that rejected this try and takes no line win below
    // `least` up to its close window, nor below `least_close` from there,
    // says so here: when no window of the spin pays that much, the tries up
    // to the next step of the schedule are left out. (`least_close` may be
    // given as a function that works it out: it is called only where read.)
    template <class LeastClose>
        requires std::invocable<LeastClose&>
    void no_line_win_below(int64_t least, LeastClose&& least_close) {
        // (Most rejected tries ask with an amount some window pays: that is
        // told apart first, against the spin's most line win taken once.)
        const std::optional<int> close = params_.close_win_try;
        if (close && CbStr.cnt >= *close) {
            const int64_t from_close = least_close();
            if (from_close > most_win_) no_try_below_until_step(true, from_close);
        } else if (least > most_win_) {
            no_try_below_until_step(false, least_close());
        }
    }
    void no_line_win_below(int64_t least, int64_t least_close) {
        no_line_win_below(least, [least_close] { return least_close; });
    }
    // A free-spin rule that rejected this try takes no window but one whose
    // line win is from 1 to `most` (none without line win) up to the next
    // step of its schedule says so here: when no window pays so little (the
    // amount or bank is below the least line win), the tries up to that step
    // are left out. (Not where a try's hooks choose the rows.)
    // (Where a try's hooks choose the rows, only once every rows its tries
    // may take have said so in this stretch of the schedule.)
    void no_line_win_up_to(int64_t most) {
        if (most < scorer_.least_line_win() && (!params_.event_switched_by_tries || every_row_says_none()))
            no_try_below_until_step(true, 0);
    }
    // The policy's free-spin wild cells over this try's window
    // (free_spin_wilds); false when a drawn cell refused the try.
    bool lay_free_spin_wilds();
    // The event no longer plays: switched off, its marks cleared and what its
    // show held (cbox.bonusjum) given back to the target; `by` tells the
    // spin's record what dropped it.
    void drop_event(DropBy by = DropBy::give_up);
    // An acceptance rule took the try by row `r` (for the spin's record);
    // true, so that a rule may end with `return took(row)`.
    bool took(AcceptRow r) {
        notes_.row = r;
        return true;
    }
    // Where the spin's award (or retrigger) came from, for a module that
    // makes it in its own step (by default "own").
    void note_award(AwardFrom a) { notes_.award = a; }
    // The bonus symbols of a window, on each reel's own rows.
    int count_bonus(const int (&window)[REEL_COUNT][MAX_ROWS]) const { return scorer_.bonus_cells(window); }
    // The bonus symbols of the try's strip faces (reelattr): from the stops'
    // prepared columns while reelattr shows them as filled. A hook that
    // writes reelattr during a try says so with reelattr_written().
    int attr_bonus() const { return attr_shows_stops_ ? stops_bonus() : count_bonus(reelattr); }
    void reelattr_written() { attr_shows_stops_ = false; }
    int threshold(int value) const;
    // The award's draw: outside free spins, a target from the policy's lowest
    // award band up draws one entry of its band's table (eventsel1 from the
    // first band down to eventsel4) into CbStr.eventsw; true on a hit.
    bool award_draw();
    // The target becomes a free-spin award: its bonus count (sized with the
    // policy's sizes_award), big point and bank.
    void award_target();
    // The rows the plain CboxEventSet draws the spin's event by.
    void set_event_choice(const EventChoice& choice) { event_choice_ = choice; }
    // The event step of the situation's row: no event on an award spin, nor
    // without a target unless the bank counts and a switched spin pays from
    // it; else the banded draw and, when the event stands, its kind.
    void draw_event_choice();
    // Marks window cell [i][j] as rewritten by the event to `kind`: the
    // overlay's cell and the window show it.
    void mark_cell(int i, int j, int kind) {
        overlay_cell(i, j, kind);
        note_marked(kind == R_0W);
    }
    // Window cell [i][j] shows the wild, marked in the overlay (stat); the
    // overlay's kind is left as the caller keeps it.
    void mark_wild(int i, int j) {
        wild_str[i][j].stat = true;
        reeldim[i][j] = R_0W;
        note_marked(true);
    }
    // A hook that wrote the wild into rows of the window without marking
    // them says so here, so that the scorer takes the reels that show their
    // stops' cells or the wild from their stops' columns with those rows
    // made wild (it reads which rows from the window).
    void note_wild_written() { note_marked(true); }
    // Marks wild, as mark_wild does, every cell of reels a-1 to a+1 and
    // rows b-1 to b+1 that lies in the window (`rows` rows a reel).
    void mark_wild_block(int a, int b, int rows) {
        const int j0 = std::max(0, b - 1), j1 = std::min(std::min(rows, MAX_ROWS) - 1, b + 1);
        if (j0 > j1) return;
        const unsigned block = (2u << j1) - (1u << j0);
        for (int i = std::max(0, a - 1); i <= std::min(REEL_COUNT - 1, a + 1); ++i) {
            // (Every row tested against the block: a loop of fixed length,
            // unrolled, where one from j0 to j1 is not.)
            for (int j = 0; j < MAX_ROWS; ++j)
                if (block >> j & 1u) {
                    wild_str[i][j].stat = true;
                    reeldim[i][j] = R_0W;
                }
        }
        note_marked(true);
    }
    // Marks every row of reel i.
    void mark_reel(int i, int kind);
    // The overlay's cell and the window show `kind` (mark_cell without
    // telling the scorer).
    void overlay_cell(int i, int j, int kind) {
        wild_str[i][j].stat = true;
        wild_str[i][j].reelkind = kind;
        reeldim[i][j] = kind;
    }
    // On a cleared overlay (clear_overlay(true)), holds every cell of the
    // window's own rows that shows a, b or c: the overlay's cell is on
    // (stat, act) with the kind the cell shows now; returns the cells held.
    // The overlay is written only if the try is taken (most are not): until
    // then the try's hooks must not read those cells of it.
    int hold_cells(int a, int b, int c);
    // Marks n distinct cells drawn at random on reels first to last (the
    // reel drawn before the row), or every row of n distinct reels, counting
    // CbStr.sym_su down to 0 (it keeps what could not be marked when fewer
    // are free).
    void mark_random_cells(int n, int first, int last, int kind);
    void mark_random_reels(int n, int first, int last, int kind);
    // Marks `left` cells wild, drawn as draw_unmarked_cells draws them on
    // reels first to last (`rows` rows, 0: the reel's own), counting `left`
    // down. A drawn cell that `refuse_on` (when given) already shows a wild
    // in refuses the try: false, with the cells marked so far.
    bool mark_random_wilds(int& left, int first, int last, int rows, const Window* refuse_on);
    // While more() holds, draws a reel from first to last, then one of its
    // rows (`rows` of them, 0: the reel's own), again while the overlay
    // marks the cell (wild_str stat), and hands the cell to visit(i, j).
    // Where every reel of the range shows as many rows, that draws each
    // time one of the unmarked cells, all alike: they are listed and drawn
    // among, one draw a cell (drawing again takes about 37 draws for all
    // twelve cells of three reels). A cell the visit leaves unmarked may be
    // drawn again. The visit makes no random draw of its own (the draws'
    // state is held apart while they run). Where the reels' rows differ,
    // draws that meet marked cells end after MOST_MARKED_DRAWS of them:
    // every cell is then marked. With Marking the caller tells that every
    // visit marks its cell and no other (the list's marks are then not read
    // again: the same draws and cells).
    template <bool Marking = false, class More, class Visit>
    void draw_unmarked_cells(int first, int last, int rows, More&& more, Visit&& visit) {
        if (first < 0 || last >= REEL_COUNT || first > last) return;
        const int* reel_rows = tables_.shape->symbol_su.data();
        const int even = rows > 0 ? std::min(rows, MAX_ROWS) : same_rows(first, last);
        engine::Random::Run draw;
        if (even > 0) {
            UnmarkedCells cells(wild_str, first, last, even);
            draw_listed<Marking>(cells, draw, more, visit);
            return;
        }
        for (int marked = 0; marked < MOST_MARKED_DRAWS && more();) {
            const int i = draw.Range(first, last + 1);
            const int j = draw.Range(0, std::min(reel_rows[i], MAX_ROWS));
            if (wild_str[i][j].stat) {
                ++marked;
                continue;
            }
            visit(i, j);
        }
    }
    // The same for whole reels, drawn among the unmarked ones (a reel
    // counts as marked by its top row), and visit(i) is handed the reel
    // (with Marking, a visit marks that reel's top row and no other's).
    template <bool Marking = false, class More, class Visit>
    void draw_unmarked_reels(int first, int last, More&& more, Visit&& visit) {
        if (first < 0 || last >= REEL_COUNT || first > last) return;
        UnmarkedCells reels(wild_str, first, last, 1);
        engine::Random::Run draw;
        draw_listed<Marking>(reels, draw, more, [&](int i, int) { visit(i); });
    }
    static constexpr int MOST_MARKED_DRAWS = 4096;
    // The unmarked cells of reels first to last, `rows` rows each.
    struct UnmarkedCells {
        UnmarkedCells(const WILD_STR (&marks)[REEL_COUNT][MAX_ROWS], int first, int last, int rows) {
            // (Most lists are made on a cleared overlay: every cell of the
            // range, in order, a slice of the table of all cells.)
            if (!any_marked(marks, first, last, rows)) {
                count = (last - first + 1) * rows;
                // (A copy of fixed size: the table's rows are long enough.)
                std::memcpy(at, &ALL_CELLS[size_t(rows - 1)][size_t(first * rows)], sizeof at);
                return;
            }
            // (Listed without a branch on a mark.)
            for (int i = first; i <= last; ++i)
                for (int j = 0; j < rows; ++j) {
                    at[count] = static_cast<uint8_t>(i * MAX_ROWS + j);
                    count += !marks[i][j].stat;
                }
        }
        // For `rows` rows a reel (1 to MAX_ROWS): every cell of the window,
        // reel by reel (then zeros, so that a whole list can be copied from
        // any reel on).
        static constexpr auto ALL_CELLS = [] {
            std::array<std::array<uint8_t, 2 * REEL_COUNT * MAX_ROWS>, MAX_ROWS> all{};
            for (int rows = 1; rows <= MAX_ROWS; ++rows)
                for (int k = 0; k < REEL_COUNT * rows; ++k)
                    all[size_t(rows - 1)][size_t(k)] = static_cast<uint8_t>(k / rows * MAX_ROWS + k % rows);
            return all;
        }();
        // Whether a cell of reels first to last, rows 0 to rows - 1, is
        // marked (the rows fixed, so that a reel's are read without a loop).
        static bool any_marked(const WILD_STR (&marks)[REEL_COUNT][MAX_ROWS], int first, int last, int rows) {
            static_assert(MAX_ROWS == 4);
            switch (rows) {
            case 1: return any_marked<1>(marks, first, last);
            case 2: return any_marked<2>(marks, first, last);
            case 3: return any_marked<3>(marks, first, last);
            default: return any_marked<4>(marks, first, last);
            }
        }
        template <int ROWS>
        static bool any_marked(const WILD_STR (&marks)[REEL_COUNT][MAX_ROWS], int first, int last) {
            bool any = false;
            for (int i = first; i <= last; ++i)
                for (int j = 0; j < ROWS; ++j) any |= marks[i][j].stat;
            return any;
        }
        int reel(int k) const { return at[k] / MAX_ROWS; }
        int row(int k) const { return at[k] % MAX_ROWS; }
        void remove(int k) { at[k] = at[--count]; }
        uint8_t at[REEL_COUNT * MAX_ROWS];
        int count = 0;
    };
    // The rows every reel from first to last shows, or 0 when they differ.
    int same_rows(int first, int last) const;
    // While more() holds, draws one of the listed cells and hands it to
    // visit(i, j); a cell it marked leaves the list, and so does one that a
    // visit marked since it was listed, unvisited (with Marking every drawn
    // cell leaves it, as its visit marks it and no other listed cell).
    template <bool Marking, class More, class Visit>
    void draw_listed(UnmarkedCells& cells, engine::Random::Run& draw, More& more, Visit&& visit) {
        while (cells.count > 0 && more()) {
            const int k = draw.Range(0, cells.count);
            const int i = cells.reel(k), j = cells.row(k);
            if constexpr (Marking) {
                cells.remove(k);
                visit(i, j);
                continue;
            }
            if (!wild_str[i][j].stat) {
                visit(i, j);
                if (!wild_str[i][j].stat) continue;
            }
            cells.remove(k);
        }
    }
    // A bounded second search on this scorer (a respin of some reels): up to
    // `limit` tries; each try `lay(n)` draws the window into reeldim (its
    // stops in reelstr()) and answers whether the try counts at all, and
    // `take(r, n)` judges its line win r (converted points). A window with
    // more than `most_bonus` bonus symbols is never taken (by default three
    // or more, as no award goes with it).
    // The first try taken ends the search; after `limit` tries the search
    // lays again the best one seen with 0 <= r <= `amount` (or, when none
    // was, the last, shown without lines) and reports that it was spent.
    // Either way the window's lines are written.
    struct SecondResult {
        int linewin = 0;
        bool exhausted = false;
    };
    template <class Lay, class Take>
    SecondResult second_search(int limit, int amount, Lay&& lay, Take&& take, int most_bonus = 2) {
        Snapshot best;
        int best_r = -1;
        for (int n = 0; n < limit; ++n) {
            if (!lay(n)) continue;
            const LineScorer::Result got = score_laid_window();
            if (got.bonus > most_bonus) continue;
            const int r = pub_static_convert(got.raw);
            if (take(r, n)) return finish_second(r, false);
            if (r <= amount && r > best_r) {
                best_r = r;
                keep(best);
            }
        }
        if (best_r < 0) {
            for (auto& line : LineStr) line = LINE_STR{};
            return SecondResult{0, true};
        }
        restore(best);
        return finish_second(best_r, true);
    }
    // Every mystery symbol (12 or 13) of reeldim becomes `symbol`, which
    // cbox.changedsymbol keeps; cbox.changeevsw tells whether any did.
    // Returns how many cells changed.
    int reveal_mystery(int symbol);
    // Mystery symbols (12 or 13) in reeldim.
    int count_mystery() const;
    bool payout_spin() const { return payout_spin_; }
    bool last_free_spin() const;
    // The stops of the current try, as the window was filled from them.
    const int (&try_stops() const)[REEL_COUNT] { return stops_; }

private:
    // What a try leaves in the search's grids and decisions.
    struct Snapshot {
        int stops[REEL_COUNT] = {};
        int reeldim[REEL_COUNT][MAX_ROWS] = {};
        int reelloc[REEL_COUNT][MAX_ROWS] = {};
        int reelattr[REEL_COUNT][MAX_ROWS] = {};
        WILD_STR wild_str[REEL_COUNT][MAX_ROWS];
        CBOX_STR cbox;
    };
    void keep(Snapshot& s) const;
    void restore(const Snapshot& s);
    // The window in reeldim on the stops in reelstr(), scored.
    LineScorer::Result score_laid_window();
    SecondResult finish_second(int linewin, bool exhausted);
    static int pub_static_convert(int raw);
    // What the planned event's show would have paid (cbox.bonusjum) back in
    // the target.
    void give_back_show_amount();
    void search();
    // The first try of the cycle after this one at which the schedule steps
    // in (the extra-win switch, the event drop, with `with_close` the close
    // window), or the cycle's end.
    int next_step(bool with_close) const;
    // (Inlined in a try: defined, and called, in the search's own source only.)
    [[gnu::always_inline]] inline bool check_try(int target, bool from_window);
    // The tries up to the next step are left out, unless the bounded path
    // or a module's own check judges them.
    void no_try_below_until_step(bool closing, int64_t least_close);
    // The most line win the tries of this stretch can pay (try_reach()),
    // taken as the bound of the rule's claims (most_win_).
    void take_reach();
    // The free-spin rows of this try said that they take no try up to the
    // next step: whether every rows the tries may take have said so in this
    // stretch (its tries all stand the same: they switch only between rows).
    bool every_row_says_none();
    // The cells hold_cells() kept, written to the overlay of the try taken.
    void write_held_cells();
    bool cycle_missed();
    // The award (or retrigger) asks for 3 bonus symbols instead of more,
    // with the same bank and a big point drawn for it; `why` is logged.
    void award_of_three(const std::string& why);
    void enter_fallback();
    void accept_last_resort();
    // The rows of this free spin, as free_spin_amount_unplaceable() reads
    // them: the event's (`event`) or the plain ones, take no window.
    bool free_spin_rows_take_nothing(bool event) const;
    // No line win pays exactly what the free spin has to pay (its amount, or
    // without one the bank): below the smallest line pay, or off the line
    // pays' unit. A policy without a give-up settles such a spin after its
    // first cycle rather than at the cycle bound.
    bool free_spin_amount_never_exact() const;
    // What the bounded path's lines leave goes back to the bank (a free spin
    // other than the last), else it is extra win.
    bool rest_to_bank() const;
    // What the bounded path's lines leave: back to the bank on a free spin
    // other than the last, else extra win.
    void settle_rest(int rest);
    template <int ROWS>
    void fill_reel(int i);
    // The window's cells from the stops (reeldim; each stop first kept on
    // the strip and taken into stops_), and their strip positions (reelloc),
    // which a try does not need: they are filled only for the window a
    // build keeps.
    void fill_window();
    // A stop a hook may have moved, back on the strip.
    static int on_strip(int n) {
        if (n < 0 || n >= STRIP_LENGTH) [[unlikely]]
            n = ((n % STRIP_LENGTH) + STRIP_LENGTH) % STRIP_LENGTH;
        return n;
    }
    void fill_locations();
    void copy_window_to_attr();
    // Whether this try of the cycle drops the planned event.
    [[gnu::always_inline]] inline bool event_drops_now() const;
    // A drop of the planned event outside the try steps (the give-up and
    // the bounded path), unless the policy keeps it.
    void drop_event_unless_kept(DropBy by);
    // The try's event drop and extra-win switch, on their tries of a cycle.
    [[gnu::always_inline]] inline void try_count_steps(bool dropping);
    // The rewrite of a try whose window is filled (its overlay and event
    // step; no free-spin event on a try that drops it every try), or the
    // plain try's check.
    void try_rewrite(bool full, bool dropping);
    [[gnu::always_inline]] inline void draw_stops();
    // The try's stops (stops_) into reelstr().
    void use_stops();
    // Tries whose stops show a bonus count for which the gate refuses them
    // (an award's tries scored from their stops; with the policy's
    // window_adds_no_bonus also tries whose window is filled, which need at
    // least the least count the gate takes) are not made, with the policy's
    // skip_unreachable_tries: their run up to the next try whose stops can
    // pass is drawn, and that try's stops among those that can (BonusStops),
    // unless many stops can; the run may end at the next step of the
    // schedule (none_before_step: no try is made before it). Otherwise the
    // try draws its own stops. `window`: the try's window is filled.
    enum class GatedTry { plain, drawn, none_before_step };
    [[gnu::noinline]] GatedTry gated_try(bool window);
    // The bonus counts the gate takes as the spin stands (bit n: n symbols).
    uint32_t gate_counts();
    // The counts the stops of this try must show to pass (gate_counts(), or
    // from its least up for a filled window) and their tuples, kept for the
    // tries of one stretch of the schedule: up to gate_until_ in cycle
    // gate_cycle_ (-1: none kept).
    struct Gated {
        uint32_t counts = 0;
        uint64_t tuples = 0;
    };
    Gated gated_counts(bool window);
    // The bonus symbols the stops of this try show.
    int stops_bonus() const;
    // The faces of the current try's stops show a mystery symbol.
    bool stops_show_mystery() const;
    // A cell was marked with the wild or not. (Once one was, the scorer
    // takes a reel whose own rows show its stop's cells or the wild from
    // its stop's column.)
    void note_marked(bool wild) { wild_marked_ = wild_marked_ | wild; }
    // Builds try_cols_ from the window in reeldim: the prepared column of each
    // reel's stop, or one from the window's cells where a hook changed the reel.
    void window_columns() {
        if (fill_.reels)
            scorer_.columns_of_filled_window(reeldim, stops_, wild_marked_, fill_, try_cols_);
        else if (wild_marked_)
            scorer_.columns_of_marked_window(reeldim, stops_, try_cols_);
        else if (!cbox.changeevsw && scorer_.shows_stop_faces(reeldim, stops_))
            // (Most window tries without marks or a changed symbol change
            // nothing. The stops are on the strip: drawn there, or kept
            // there as the window was filled or laid.)
            scorer_.columns_of_stops(stops_, try_cols_);
        else
            scorer_.columns_of_window(reeldim, stops_, try_cols_);
    }

    ReelTables tables_;
    SearchPolicy params_;
    EventChoice event_choice_;
    LineScorer scorer_;
    REEL_STR own_reels_[REEL_COUNT];
    REEL_STR* reelstr_ = own_reels_;
    int stops_[REEL_COUNT] = {};
    // The columns of the current try, and whether they are those of the
    // window in reeldim (built in this try and not yet scored).
    LineScorer::Columns try_cols_;
    bool window_cols_ready_ = false;
    // A cell was marked wild since the window was filled from the stops.
    bool wild_marked_ = false;
    // reelattr shows the faces of the try's stops (stops_), as filled.
    bool attr_shows_stops_ = false;
    // The reels mark_reel filled since the window was filled from the stops
    // (the scorer checks them against the window: a cell marked or written
    // after is seen there).
    LineScorer::Fill fill_;
    int cycles_ = 0;
    // The missed cycles after which the build settles (max_cycles, more once
    // an award fell back to 3 bonus symbols).
    int cycle_bound_ = 0;
    // The cells hold_cells() held on this try, bit k of a reel for row k,
    // and the window as they were held; written to the overlay if the try
    // is taken.
    bool holds_pending_ = false;
    uint8_t held_rows_[REEL_COUNT] = {};
    int held_window_[REEL_COUNT][MAX_ROWS] = {};
    // The try of the cycle the search may go on from (-1: the next one), as
    // this try's rule said; up to which try the rule said so (policy off);
    // and whether this try's own check was the default.
    int skip_to_ = -1;
    int claimed_until_ = -1;
    bool own_check_default_ = false;
    int skipped_tries_ = 0;
    // The rows (PLAIN_ROWS, EVENT_ROWS) that said so in the stretch of cycle
    // rows_said_cycle_ up to try rows_said_until_ (-1: none yet).
    unsigned rows_said_ = 0;
    int rows_said_cycle_ = -1;
    int rows_said_until_ = -1;
    int broken_skips_ = 0;
    // With the policy's skip_unreachable_tries off: this try would have
    // needed its stops to show one of checked_counts_.
    bool gate_checked_ = false;
    uint32_t checked_counts_ = 0;
    Gated gated_{};
    int gate_cycle_ = -1;
    int gate_until_ = -1;
    // Outside an award, the stretch kept leaves nothing out: its tries draw
    // their own stops without asking the gate.
    bool gate_plain_ = false;
    // The first drop of a planned event in this build, for the record.
    void note_drop(DropBy by);
    SearchNotes notes_;
    // The most line win of a try of this stretch (most_line_win() as the
    // build begins, then the stretch's reach).
    int most_win_ = 0;
    // The last reaches' line-win bounds in pay-table points, kept as they
    // are asked again build after build (kept_next_: the one to replace).
    struct KeptReach {
        LineScorer::CellSymbols writes;
        int raw = -1;
    };
    KeptReach kept_reach_[4];
    int kept_next_ = 0;
    int spin_amount_ = 0;
    bool fallback_ = false;
    // The bounded path came before any try: no row of the free spin could pay.
    bool unpayable_ = false;
    bool payout_spin_ = false;
    // (Last: a try reads it seldom, and the fields above stay together.)
    BonusStops bonus_stops_;
};

}  // namespace games
