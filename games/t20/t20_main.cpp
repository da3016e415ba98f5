#include "games/t20/t20_main.h"

#include "games/t20/t20_shows.h"
#include "session/pub_static.h"

namespace {

games::FrameParams t20_params() {
    games::FrameParams p = games::second_series_t17_frame();
    p.free_spins = {7, 10, 15};
    p.test_mode_clears_jackpot = true;
    p.test_mode_screen = true;
    // Every later reel waits 120 x k more after two bonus reels; reels 3 and
    // 4 are marked while three bonus symbols can still be reached, and the
    // glow follows each of reels 0-3.
    p.anticipation_follow_from = std::nullopt;
    p.landing_mark_need.reset();
    p.glow_reels.reset();
    p.glow_hides_after_reel3 = false;
    p.quiet_covered_reels = true;
    // The golden treasure's landing stops the anticipation sound.
    p.kind3_glow_stop = true;
    p.mystery_reveal = false;
    p.event_show_in_wild_state = true;
    p.jackpot_light_on = true;
    return p;
}

}  // namespace

t20_main::t20_main() : GameMain(t20_params()) {}

bool t20_main::WildEventStep() {
    auto& ps = pub_static::playstr;
    const int before = ps.jumsu;
    if (!GameMain::WildEventStep()) return false;
    // The bonus game pays the spin's win by itself on its last frame.
    NoteShowWin(ps.jumsu - before);
    if (auto ev = sibling<t20_event1>(); ev && cbox().cbox.event1sw) cbox().record.facts["payments"] = ev->EventStr.paid;
    return true;
}

void t20_main::BuildShowSteps(std::vector<std::string>& left_out) {
    const CBOX_STR& c = cbox().cbox;
    if (c.event1sw && c.event1kind >= T20EVENT::FISH_ESCAPE && c.event1kind <= T20EVENT::GOLDEN_TREASURE)
        left_out.emplace_back("show_win");
}
