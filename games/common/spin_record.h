#pragma once
// The "spin" record that the module frame writes once per spin, when the
// spin's result starts: to the trace, to the frame's recent records and to
// the main job's report. Checks from outside read it, so its field names stay as
// they are:
//   game          the module ("t02")
//   spin          "paid" or "free"
//   level         the bet level
//   target        the amount the spin was asked to pay, points per level
//   stops         the five reel stops
//   landed        the window as the reels landed, [reel][row]
//   final         the window after the event's faces were drawn
//   lines         the winning lines: line, kind, count, pay (x level)
//   line_win      playstr.jumsu; extra_win playstr.addjumsu (both x level)
//   show_win      what a show paid by itself into playstr.jumsu (x level);
//                 only when not 0, line_win then holds the lines' pay, so
//                 line_win + extra_win + show_win is the spin's amount
//   event_kind    the event kind, 0 none ("event" is the trace's record kind)
//   preview       the preview kind, 0 none
//   free_awarded  free spins this spin won
//   free_left     free spins left after this one
//   bonus         bonus symbols in the final window
//   bank          the free-spin bank still to pay
//
// Fields added later (the ones above keep their names and meanings):
//   event_kind    names every event or feature the spin carried, also where
//                 event1sw is not set: t09 1 the free spins' expansion of
//                 reels 2-4 (event1kind 1), t10 3 the coin change
//                 (changeevsw), t11 3 the free spins' wild growth (no kind
//                 of its own in the builder: the record's), t14 2 the
//                 free-spin change (event1kind 2), t15 3 the free spins' big
//                 wilds (the record's kind), t24 1 the fighter show
//                 (event1sw, which the preview gives kind 1); and it is
//                 the kind of the event the layout taken carries: an event
//                 the search dropped reads 0, whatever the builder then
//                 holds for it (event1kind -1 after the schedule's drop,
//                 its kind with event1sw off after the give-up or the
//                 bounded path), unless a later try laid it again and the
//                 layout taken carries it (a free spin that lays its event
//                 on every try); search.event_drop is the witness of the
//                 drop and names the kind dropped
//   event2_kind   a second event of the spin, 0 none: t13 1 the magic hand
//                 (event2sw)
//   search        what the outcome search decided:
//     try           CbStr.cnt of the accepted try (-1: the last resort)
//     cycle         cycles of 10000 misses before it
//     rule          the acceptance row that took it: "award" (the awarding
//                   spin, case A), "exact" (the base game's h = T, B2),
//                   "addwin" (AddwinSw on: the try-1000 row of the first
//                   series, the try-9000 row B1 of the second), "close_win"
//                   (the 70 % rule from try 8000), "event_half" (an event
//                   spin with ADDWIN_USE: T / 2 <= h <= T), "bank_part" (a
//                   free spin takes a part of the bank: win_sw, C1, E),
//                   "no_win" (a free spin that pays nothing), "spin_amount"
//                   (a free spin pays its own amount, the rest back to the
//                   bank or extra win on the last: C2), "last_spin" (the
//                   last free spin, D1), "big_point" (the big-point spin,
//                   D2), "bounded" (the bounded path after the cycle
//                   bound), "last_resort" (no window within the amount:
//                   all beside the lines), "unpayable" (a free spin that no
//                   row can pay: no cycle spent, the bounded path's window
//                   taken at once, any line win within the amount, the rest
//                   back to the bank or extra win on the last) or "own" (a
//                   module's own rule)
//     addwin_sw     cbox.AddwinSw as the layout was taken
//     award         where cbox.freespin came from: "none", "drawn" (the
//                   award's band draw; in free spins the retrigger draw on
//                   the bank), "always" (every sure award: a target of
//                   the sure award band, whether the band's table is drawn
//                   first, as in t16 and t21, or not, as in t24; and t24's
//                   retrigger on a bank from 1100), "give_up" (a cycle of
//                   misses) or "own" (a module's own rule)
//     ev_mul        playstr.ev_mul, the line-win multiplier (t10's free
//                   spins, t12's kind 2; 1 elsewhere)
//     event_drop    null, or the first drop of a planned event: its kind
//                   (event1kind), the try and cycle it came on and "by":
//                   "drop_try" (the schedule's try 9000, or a module's drop
//                   on its tries), "give_up" or "bounded" (both after the
//                   cycle's last try: try 10000 of that cycle)
//     free spins only: big_point (freestr.big_point the spin was judged
//                   by), win_sw (freestr.win_sw), last (freestr.su 1),
//                   payout (the spin pays the bank out: the last or the
//                   big-point spin)
//   overlay       the event overlay as the build left it: [reel, row,
//                 reelkind] of each cell with wild_str stat (only when one
//                 has it)
//   facts         the module's own facts of the spin, by name (see below)
//   left_out      only in the records of a build without play (cbox_tool
//                 --game, PlayableScene::build_spin), and only when the
//                 spin has one: the shows of the spin that such a build
//                 cannot play, so that what they draw, pay or decide is not
//                 in the record (play's records never have the field):
//                   "wheel"     g08's wheel, which makes the feature's
//                               awards, cash pay and wilds once the reels
//                               stand (no g08 feature starts in the build)
//                   "select"    the select after the last free spin (g13,
//                               g17, g18), which may pay the bank or give
//                               seven more free spins
//                   "ladder"    t06's hit ladder in free spins, whose hits
//                               come from the bonus symbols as they land
//                   "show_win"  a show that pays the spin by itself (t10,
//                               t13, t15, t17, t19, t20, t22; t13's hat may
//                               award the free spins instead): show_win and
//                               the show's facts are missing, and line_win
//                               is the build's
//                   "respins"   t14's respin sequence: the respins, spins
//                               of their own in play, are not built, nor
//                               is the carry they pay
//
// The modules' facts:
//   g09  gem_colours   every cell's gem colour, [reel][row] (reelkind), with
//                      an event; wild_colour the colour kind 1 turns wild
//                      (evsymbol_kind1)
//   g10  symbol        the symbol the covers reveal (CbStr.sym_kind)
//   g13  copied_reel   the reel kind 2 copies onto its neighbours
//                      (evsymbol_kind1)
//   g16  cover_symbol  the symbol the door covers reel 0 with (kind 1,
//                      evsymbol_kind1); cow_symbol reel 0's symbol the cows
//                      carry (kind 2)
//   g17  change_type   1 the mystery symbols take reel 0's symbol at row
//                      change_idx, 0 a drawn one; changedsymbol the symbol
//                      they show; event_symbol the safes' symbol
//                      (evsymbol_kind1)
//   g18  cylinders     the three cylinders' symbols (kind 2); item the
//                      chosen bakers' item (kind 3)
//   t08  zone_rows     each reel's zone row (-1: no zone); wild_symbol the
//                      spin's wild symbol
//   t09  mammoth_pay   the mammoth cover's pay (bonusjum x level), a part of
//                      extra_win
//   t14  respin        (on a respin, and on a spin with the respin event)
//                      true on a respin of a respin sequence; respin_count
//                      (playstr.respin_count) and respin_carry (what the
//                      spin carries to its respin, respin_jum_temp); in free
//                      spins changedsymbol, the free-spin change's symbol
//   t16  respins       each respin: stops, layout [reel][row] and held, the
//                      cells held after it; held_symbol (evsymbol_kind1) and
//                      upgrade (the held symbol's upgrade, changedsymbol, as
//                      the held cells show it: the respin's own draw; where
//                      no respin ran, as in a build without the show, the
//                      first layout's)
//   t17  coin_values   the coin event's value on each cell, [reel][row]
//                      (per level)
//   t19  hits          the battle's hits (per level, in order); prizes the
//                      island pick's prizes
//   t20  payments      the bonus game's payments in order (per level)
//   t21  changedsymbol the spin's reveal symbol; respins as t16's, each
//                      with its spin (1, 2), its changedsymbol and found
//                      (false: no layout of its own, the one before kept).
//                      On a show spin (event_kind 1) stops are the last
//                      respin's and landed the strips' faces at them, also
//                      in the cells the hold covers (where the screen shows
//                      the held symbols); the hold is read from respins:
//                      the last one's held and layout, which final repeats
//   t22  wheel_value, wheel_mul, wheel_extra: the wheel show's value,
//                      multiplier and extra (per level)
//   t23  teaser_stops  the stops the reels land on; held_reels the reels
//                      held at their outcome; respins as t16's (the respin
//                      onto the outcome)
//   t24  teaser        the near-miss pattern (-1 none); strike (reel 2
//                      turned by the fighter show), hundreds (the derived
//                      stops' w); free_preview: a free spin's preview ran
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/line_str.h"
#include "games/common/search_notes.h"

namespace games {

struct SpinFacts {
    std::string game;
    bool free = false;
    int level = 1;
    int target = 0;
    std::vector<int> stops;
    nlohmann::json landed = nlohmann::json::array();
    nlohmann::json final_window = nlohmann::json::array();
    const std::vector<LINE_STR>* lines = nullptr;
    int line_win = 0;
    int extra_win = 0;
    int show_win = 0;  // part of line_win (playstr.jumsu) a show paid
    int event = 0;
    int event2 = 0;
    int preview = 0;
    int free_awarded = 0;
    int free_left = 0;
    int bank = 0;
    bool has_search = false;  // the spin was built (search and ev_mul hold)
    SearchNotes search{};
    int ev_mul = 1;
    nlohmann::json overlay = nlohmann::json::array();
    nlohmann::json facts = nlohmann::json::object();
    std::vector<std::string> left_out;  // a build's shows it could not play
};

// The record of one spin; bonus symbols are counted in the final window.
nlohmann::json make_spin_record(const SpinFacts& f);
// Writes the record to the trace and hands it to on_spin_record.
void write_spin_record(const nlohmann::json& rec);

// Called with each spin record as it is written (the main job's report).
inline std::function<void(const nlohmann::json&)> on_spin_record;

// The spin records of one scene, numbered from its first spin, of which only
// the last `kept` stay: a stay of any length holds at most that many (the
// trace and on_spin_record have each record as it is written).
class RecentSpinRecords {
public:
    // Enough for the longest feature a spin can carry (its paid spin, respins
    // and free spins with retriggers) to be read back as a whole.
    static constexpr size_t kKept = 256;

    explicit RecentSpinRecords(size_t kept = kKept);

    void push(nlohmann::json rec);
    // Records written so far, kept or not.
    size_t size() const { return dropped_ + kept_.size(); }
    bool empty() const { return size() == 0; }
    // The number of the oldest record still kept.
    size_t first_kept() const { return dropped_; }
    // Record number n (0 the scene's first); std::out_of_range when it is no
    // longer kept or not written yet.
    const nlohmann::json& operator[](size_t n) const;
    // The last record written (std::out_of_range when there is none).
    const nlohmann::json& back() const;
    // The kept records from number n on, oldest first (n from first_kept()
    // to size()).
    std::span<const nlohmann::json> since(size_t n) const;
    // The kept records, oldest first.
    std::vector<nlohmann::json>::const_iterator begin() const { return kept_.begin(); }
    std::vector<nlohmann::json>::const_iterator end() const { return kept_.end(); }

private:
    size_t capacity_;
    size_t dropped_ = 0;
    std::vector<nlohmann::json> kept_;
};

}  // namespace games
