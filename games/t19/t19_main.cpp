/*
 * Plugs this game's shows into the shared game flow: the frame parameters go to the base
 * constructor, and the hooks hand their work to the event and preview objects, found as siblings.
 * OnEventStopped arms the event's step machine, and WildEventStep then returns false until the
 * show it drives has finished.
 */
#include "games/t19/t19_main.h"

#include "games/t19/t19_shows.h"
#include "session/pub_static.h"

namespace {

games::FrameParams t19_params() {
    games::FrameParams p = games::second_series_t17_frame();
    p.free_spins = {7, 10, 15};
    // Every later reel waits 120 x k after two bonus reels; marks and glow
    // as the second series has them.
    p.anticipation_follow_from = std::nullopt;
    p.landing_mark_need.reset();
    p.glow_reels.reset();
    p.free_spin_event_state = true;
    p.mystery_reveal = false;
    return p;
}

bool free_spins() { return pub_static::playstr.freespinsw; }

}  // namespace

t19_main::t19_main() : GameMain(t19_params()) {}

t19_event1& t19_main::event() const { return *sibling<t19_event1>(); }
t19_yego& t19_main::preview() const { return *sibling<t19_yego>(); }

int t19_main::LandingMarkFace(int i, int r) const { return cbox().GetSymbolAttrKind(i, r, free_spins() ? 1 : 0); }
int t19_main::AnticipationFace(int i, int r) const { return cbox().GetSymbolAttrKind(i, r, free_spins() ? 1 : 0); }

void t19_main::OnEventStopped() { event().SetEvent(); }

bool t19_main::WildEventStep() {
    if (cbox().cbox.event1sw) {
        auto& ps = pub_static::playstr;
        // Read afresh on each call. The total changes inside the call that returns true, so 0
        // before and 1000 after notes a win of 1000.
        const int before = ps.jumsu;
        if (!event().EventAction()) return false;
        // The event pays the spin's win by itself on its last frame.
        NoteShowWin(ps.jumsu - before);
        const int kind = cbox().cbox.event1kind;
        if (kind == T19EVENT::BATTLE || kind == T19EVENT::ISLAND)
            cbox().record.facts[kind == T19EVENT::BATTLE ? "hits" : "prizes"] = event().EventStr.paid;
        return true;
    }
    if (!free_spins()) return true;
    if (!event().FreeSpinEvent()) return false;
    // Reached when the chest show reports its end, also when it had no cell to shoot.
    ChangeEventSymbol();
    return true;
}

void t19_main::OnFreeSpinLook(bool start) {
    preview().SetFramePos(start);
    event().FreeSpinEventStartSet(start);
}

void t19_main::BuildShowSteps(std::vector<std::string>& left_out) {
    if (cbox().cbox.event1sw) left_out.emplace_back("show_win");
}
