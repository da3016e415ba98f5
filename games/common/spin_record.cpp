#include "games/common/spin_record.h"

#include "engine/trace.h"
#include "games/common/reel_tables.h"

namespace games {

const char* row_name(AcceptRow r) {
    switch (r) {
    case AcceptRow::own: return "own";
    case AcceptRow::award: return "award";
    case AcceptRow::exact: return "exact";
    case AcceptRow::addwin: return "addwin";
    case AcceptRow::close_win: return "close_win";
    case AcceptRow::event_half: return "event_half";
    case AcceptRow::bank_part: return "bank_part";
    case AcceptRow::no_win: return "no_win";
    case AcceptRow::spin_amount: return "spin_amount";
    case AcceptRow::last_spin: return "last_spin";
    case AcceptRow::big_point: return "big_point";
    case AcceptRow::bounded: return "bounded";
    case AcceptRow::last_resort: return "last_resort";
    }
    return "own";
}

const char* award_name(AwardFrom a) {
    switch (a) {
    case AwardFrom::none: return "none";
    case AwardFrom::drawn: return "drawn";
    case AwardFrom::always: return "always";
    case AwardFrom::give_up: return "give_up";
    case AwardFrom::own: return "own";
    }
    return "none";
}

const char* drop_name(DropBy d) {
    switch (d) {
    case DropBy::none: return "none";
    case DropBy::drop_try: return "drop_try";
    case DropBy::give_up: return "give_up";
    case DropBy::bounded: return "bounded";
    }
    return "none";
}

namespace {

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
    if (f.show_win != 0) rec["show_win"] = f.show_win;
    rec["event2_kind"] = f.event2;
    if (f.has_search) rec["search"] = search_record(f.search, f.free, f.ev_mul);
    if (!f.overlay.empty()) rec["overlay"] = f.overlay;
    rec["facts"] = f.facts;
    return rec;
}

void write_spin_record(const nlohmann::json& rec) {
    engine::trace("spin", rec);
    if (on_spin_record) on_spin_record(rec);
}

}  // namespace games
