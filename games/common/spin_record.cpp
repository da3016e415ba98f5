#include "games/common/spin_record.h"

#include "engine/trace.h"
#include "games/common/reel_tables.h"

namespace games {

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
    return rec;
}

void write_spin_record(const nlohmann::json& rec) {
    engine::trace("spin", rec);
    if (on_spin_record) on_spin_record(rec);
}

}  // namespace games
