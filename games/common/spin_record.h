#pragma once
// The "spin" record that the module frame writes once per spin, when the
// spin's result starts: to the trace, to the frame's own list and to the
// main job's report. Checks from outside read it, so its field names stay as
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
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/line_str.h"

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
    int preview = 0;
    int free_awarded = 0;
    int free_left = 0;
    int bank = 0;
};

// The record of one spin; bonus symbols are counted in the final window.
nlohmann::json make_spin_record(const SpinFacts& f);
// Writes the record to the trace and hands it to on_spin_record.
void write_spin_record(const nlohmann::json& rec);

// Called with each spin record as it is written (the main job's report).
inline std::function<void(const nlohmann::json&)> on_spin_record;

}  // namespace games
