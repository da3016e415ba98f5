#include "games/g02/g02_main.h"

#include "games/g02/g02_event1.h"

namespace {

games::FrameParams g02_params() {
    games::FrameParams p = games::first_series_frame();
    // The pay table's wild entry keeps the scene's picture.
    p.help_wild = false;
    p.free_spins = {7, 10, 15};
    // After two bonus reels every later reel waits 120 frames more than the
    // one before; reels 3 and 4 mark their landing once one and two reels
    // before them have; the glow moves after each of reels 0-3, and every
    // landing sounds.
    p.anticipation_follow_from = std::nullopt;
    p.marks_first_three = false;
    p.glow_hides_after_reel3 = false;
    p.quiet_covered_reels = false;
    p.auto_play_locks_spin = false;
    p.event_end_keeps_panel = true;
    return p;
}

g02_event1* show(const games::GameDef& def) { return def.as<g02_event1>().get(); }

}  // namespace

g02_main::g02_main() : GameMain(g02_params()) {}

void g02_main::OnEventStopped() {
    if (g02_event1* e = show(*G_DEF)) e->SetEvent(cbox().cbox.event1kind);
}

// The reels land on the window before the event's wilds, so the anticipation
// and the landing marks read that one.
int g02_main::AnticipationFace(int i, int r) const { return cbox().GetSymbolAttrKind(i, r, 1); }
int g02_main::LandingMarkFace(int i, int r) const { return cbox().GetSymbolAttrKind(i, r, 1); }

bool g02_main::WildEventStep() {
    const g02_event1* e = show(*G_DEF);
    return !e || !e->GetEventStatus();
}

