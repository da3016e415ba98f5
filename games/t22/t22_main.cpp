#include "games/t22/t22_main.h"

#include "games/t22/t22_shows.h"
#include "session/pub_static.h"

namespace {

games::FrameParams t22_frame() {
    games::FrameParams p = games::second_series_t17_frame();
    p.free_spins = {7, 10, 15};
    // Every free spin shows its fairy in state 14.
    p.free_spin_event_state = true;
    // The anticipation and the landing marks follow the window as the reels
    // land, before a big wild covers it: every reel after the second bonus
    // reel waits 120 x k more, reels 3 and 4 are marked while three bonus
    // symbols can still be reached, and the glow follows each of reels 0-3.
    p.anticipation_reads_drawn = true;
    p.landing_marks_read_drawn = true;
    p.anticipation_follow_from = std::nullopt;
    p.landing_mark_need.reset();
    p.glow_reels.reset();
    return p;
}

}  // namespace

t22_main::t22_main() : GameMain(t22_frame()) {}

t22_event1& t22_main::event() const { return *sibling<t22_event1>(); }

void t22_main::OnEventStopped() { event().StartShow(); }

bool t22_main::WildEventStep() {
    const CBOX_STR& c = cbox().cbox;
    auto& ps = pub_static::playstr;
    if (c.event1sw) {
        const int before = ps.jumsu;
        if (!event().EventAction()) return false;
        if (c.event1kind == T22EVENT::BIG_WILD) ChangeEventSymbol();
        // The wheel pays the spin's win by itself on its last frame.
        NoteShowWin(ps.jumsu - before);
        if (c.event1kind == T22EVENT::WHEEL) {
            const auto& e = event().EventStr;
            auto& f = cbox().record.facts;
            f["wheel_value"] = e.wheel_jum;
            f["wheel_mul"] = e.wheel_mul;
            f["wheel_extra"] = e.wheel_extra_jum;
        }
        return true;
    }
    if (!ps.freespinsw) return true;
    if (!event().FreeSpinEvent()) return false;
    ChangeEventSymbol();
    return true;
}

int t22_main::EventWildFrame(int kind, int row) const {
    // A big wild reel shows the top, middle and bottom piece of one
    // reel-high wild; a fairy cell the single wild.
    if (cbox().cbox.event1sw && kind == T22EVENT::BIG_WILD) return row + 1;
    return 0;
}

void t22_main::OnFreeSpinLook(bool start) {
    event().SetFreeSpinFlame(start);
    event().FreeSpinEventStartSet(start);
}

void t22_main::BuildShowSteps(std::vector<std::string>& left_out) {
    if (cbox().cbox.event1sw) left_out.emplace_back("show_win");
}
