/*
 * Turns the facts of one finished spin into a JSON record, hands it to the trace and to an
 * optional listener, and keeps a bounded run of recent records. make_spin_record only builds the
 * value; write_spin_record sends it out, and storing it is a separate push. Records in the store
 * are addressed by a running number that stays the same when older ones are dropped.
 */
#include "games/common/spin_record.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "engine/trace.h"
#include "games/common/reel_tables.h"

namespace games {

namespace {

// The names, in the order of each enum's values.
constexpr const char* kRowNames[] = {"own",      "award",       "exact",     "addwin",    "close_win",
                                     "event_half", "bank_part", "no_win",   "spin_amount", "last_spin",
                                     "big_point", "bounded",   "last_resort", "unpayable"};
constexpr const char* kAwardNames[] = {"none", "drawn", "always", "give_up", "own"};
constexpr const char* kDropNames[] = {"none", "drop_try", "give_up", "bounded"};
// The names are looked up by enum value without a range check, so table and enum must change
// together. These asserts catch a missing or extra name but not two swapped ones, and each relies
// on the enumerator it names being the last.
static_assert(std::size(kRowNames) == size_t(AcceptRow::unpayable) + 1);
static_assert(std::size(kAwardNames) == size_t(AwardFrom::own) + 1);
static_assert(std::size(kDropNames) == size_t(DropBy::bounded) + 1);

nlohmann::json search_record(const SearchNotes& n, bool free, int ev_mul) {
    nlohmann::json s = {
        {"try", n.accepted_try},
        {"cycle", n.cycle},
        {"rule", row_name(n.row)},
        {"addwin_sw", n.addwin_sw},
        {"award", award_name(n.award)},
        {"ev_mul", ev_mul},
        {"event_drop", nullptr},
    };
    // A negative drop_try means no event was dropped; event_drop then stays null, so the key is
    // present in every search record.
    if (n.drop_try >= 0)
        s["event_drop"] = {{"kind", n.drop_kind}, {"try", n.drop_try}, {"cycle", n.drop_cycle}, {"by", drop_name(n.drop_by)}};
    if (free) {
        s["big_point"] = n.big_point;
        s["win_sw"] = n.win_sw;
        s["last"] = n.last;
        s["payout"] = n.payout;
    }
    return s;
}

}  // namespace

const char* row_name(AcceptRow r) { return kRowNames[size_t(r)]; }
const char* award_name(AwardFrom a) { return kAwardNames[size_t(a)]; }
const char* drop_name(DropBy d) { return kDropNames[size_t(d)]; }

nlohmann::json make_spin_record(const SpinFacts& f) {
    int bonus = 0;
    for (const auto& col : f.final_window)
        for (const auto& k : col) bonus += k.is_number_integer() && k.get<int>() == R_0B;
    nlohmann::json lines = nlohmann::json::array();
    if (f.lines) {
        for (size_t l = 0; l < f.lines->size(); ++l) {
            const LINE_STR& s = (*f.lines)[l];
            if (s.su < 3 || s.jumsu <= 0) continue;
            lines.push_back({{"line", l}, {"kind", s.kind}, {"count", s.su}, {"pay", s.jumsu * f.level}});
        }
    }
    nlohmann::json rec = {
        {"game", f.game},
        {"spin", f.free ? "free" : "paid"},
        {"level", f.level},
        {"target", f.target},
        {"stops", f.stops},
        {"landed", f.landed},
        {"final", f.final_window},
        {"lines", std::move(lines)},
        {"line_win", f.line_win - f.show_win},
        {"extra_win", f.extra_win},
        {"event_kind", f.event},
        {"preview", f.preview},
        {"free_awarded", f.free_awarded},
        {"free_left", f.free_left},
        {"bonus", bonus},
        {"bank", f.bank},
    };
    // line_win above already has this part taken out: a line_win of 500 with a show_win of 200 is
    // written as 300 and 200. Without a show win the key is absent.
    if (f.show_win != 0) rec["show_win"] = f.show_win;
    rec["event2_kind"] = f.event2;
    if (f.has_search) rec["search"] = search_record(f.search, f.free, f.ev_mul);
    if (!f.overlay.empty()) rec["overlay"] = f.overlay;
    rec["facts"] = f.facts;
    if (!f.left_out.empty()) rec["left_out"] = f.left_out;
    return rec;
}

void write_spin_record(const nlohmann::json& rec) {
    engine::trace("spin", rec);
    if (on_spin_record) on_spin_record(rec);
}

// A capacity of at least 1 is forced, since push on a full store erases the first element and
// needs one to be there.
RecentSpinRecords::RecentSpinRecords(size_t kept) : capacity_(std::max<size_t>(kept, 1)) {
    kept_.reserve(capacity_);
}

void RecentSpinRecords::push(nlohmann::json rec) {
    if (kept_.size() == capacity_) {
        // Moving the kept records down is a few pointer moves each; the
        // vector keeps its storage, so the store never grows past its bound.
        kept_.erase(kept_.begin());
        // Counting the dropped records keeps the numbering steady: after 2 drops, record 4 sits in
        // slot 2.
        ++dropped_;
    }
    kept_.push_back(std::move(rec));
}

const nlohmann::json& RecentSpinRecords::operator[](size_t n) const {
    // The lower check must come before the subtraction below, which is unsigned and would wrap for
    // a dropped record.
    if (n < dropped_ || n >= size())
        throw std::out_of_range("spin record " + std::to_string(n) + " is not kept (kept: " +
                                std::to_string(dropped_) + " to " + std::to_string(size()) + ")");
    return kept_[n - dropped_];
}

const nlohmann::json& RecentSpinRecords::back() const {
    if (kept_.empty()) throw std::out_of_range("no spin record written");
    return kept_.back();
}

std::span<const nlohmann::json> RecentSpinRecords::since(size_t n) const {
    // Unlike the single look-up, n equal to size() is accepted and gives an empty span, so a
    // reader that has seen everything can ask again. The span views the store itself, and a push
    // into a full store shifts the records under it, so it should be read before the next push.
    if (n < dropped_ || n > size())
        throw std::out_of_range("spin records from " + std::to_string(n) + " are not kept (kept: " +
                                std::to_string(dropped_) + " to " + std::to_string(size()) + ")");
    return std::span<const nlohmann::json>(kept_).subspan(n - dropped_);
}

}  // namespace games
