#pragma once
// What the outcome search decided for one spin, for the spin's record
// (games/common/spin_record.h gives each field's name there). Plain values,
// each set where its decision is taken (never per try), so that the search
// costs nothing more for keeping them.
#include <cstdint>

namespace games {

// The row of the acceptance rule that took the spin's layout.
enum class AcceptRow : uint8_t {
    own,          // a module's own rule (its own check or acceptance)
    award,        // the awarding spin: no line win, or one of at most the bet from the bank
    exact,        // the base game's exact amount
    addwin,       // any part of the amount, the rest as extra win (AddwinSw on)
    close_win,    // the close window: 70 % of the amount or more, the rest as extra win
    event_half,   // an event spin with ADDWIN_USE: half the amount or more, the rest as extra win
    bank_part,    // a free spin takes a part of the bank
    no_win,       // a free spin that pays nothing
    spin_amount,  // a free spin pays its own amount, the rest back to the bank (or extra win on the last)
    last_spin,    // the last free spin pays what is left, the lines' shortfall as extra win
    big_point,    // the big-point spin: more than half of its amount, the rest back to the bank
    bounded,      // the bounded path after the cycle bound: any line win within the amount
    last_resort,  // not even that: the last window, no line shown, all beside the lines
    unpayable,    // a free spin that no row can pay, settled at once (no cycle): the bounded path's window
};

// Where the spin's free-spin award (or retrigger) came from.
enum class AwardFrom : uint8_t {
    none,     // no award
    drawn,    // the award's band draw, or in free spins the retrigger draw on the bank
    always,   // a target from the policy's sure award band
    give_up,  // a cycle of misses turned the amount into an award
    own,      // a module's own rule
};

// What dropped the planned event.
enum class DropBy : uint8_t {
    none,
    drop_try,  // the schedule's drop try (or a module's own drop on its tries)
    give_up,   // the give-up after a cycle of misses
    bounded,   // the start of the bounded path
};

struct SearchNotes {
    int accepted_try = 0;  // CbStr.cnt of the accepted try (-1: none, the last resort)
    int cycle = 0;         // cycles of misses before it
    AcceptRow row = AcceptRow::own;
    bool addwin_sw = false;  // cbox.AddwinSw as the layout was taken
    AwardFrom award = AwardFrom::none;
    // Free spins: the big point the spin was judged by, its switch and
    // whether it is the last (freestr.su 1) or pays the bank out.
    int big_point = 0;
    bool win_sw = false;
    bool last = false;
    bool payout = false;
    // The first drop of a planned event in the build: its kind, the try
    // and cycle it came on (drop_try -1: none; the give-up and the bounded
    // path come after a cycle's last try: on try 10000 of that cycle).
    int drop_kind = 0;
    int drop_try = -1;
    int drop_cycle = 0;
    DropBy drop_by = DropBy::none;
};

const char* row_name(AcceptRow r);
const char* award_name(AwardFrom a);
const char* drop_name(DropBy d);

}  // namespace games
