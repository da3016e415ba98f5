/*
 * Fits the shared game frame to this game by overriding its hooks, most of which turn on two
 * tests. base_event() reads the outcome held in the builder's cbox and settles the upward run and
 * the way symbol attributes are read. free_spins() settles the item hand-out at the spin's start
 * and the face swap while spinning. Landings go on to the event object according to the event's
 * kind.
 */
#include "games/g18/g18_main.h"

#include "games/g18/g18_cbox.h"
#include "games/g18/g18_def.h"
#include "games/g18/g18_event1.h"
#include "session/pub_static.h"

namespace {

games::FrameParams g18_params() {
    games::FrameParams p = games::first_series_g13_frame();
    p.quiet_covered_reels = false;
    p.event_show_in_wild_state = true;
    p.free_spins_end_select = true;
    return p;
}

bool free_spins() { return pub_static::playstr.freespinsw; }

}  // namespace

g18_main::g18_main() : GameMain(g18_params()) {}

g18_event1& g18_main::event() const { return *G_DEF->as<g18_event1>(); }

bool g18_main::base_event() const {
    const CBOX_STR& c = cbox().cbox;
    return c.event1sw &&
           (c.event1kind == g18_cbox::EVENT_KIND::WILD_REELS || c.event1kind == g18_cbox::EVENT_KIND::CYLINDERS);
}

REEL_STR g18_main::ReelStart(int i, REEL_STR r) {
    // The event's spin reaches the same window running upwards.
    if (base_event()) games::run_reel_up(r, rows(i));
    return r;
}

int g18_main::LandingMarkFace(int i, int r) const { return cbox().GetSymbolAttrKind(i, r, base_event() ? 1 : 0); }

int g18_main::AnticipationFace(int i, int r) const { return LandingMarkFace(i, r); }

void g18_main::OnSpinStart() {
    if (free_spins()) event().Event3StartSet();
}

void g18_main::SpinFace(int, int& kind, int& frame) {
    // Outside free spins, and for any other symbol, kind and frame pass through untouched.
    if (!free_spins() || kind != games::R_0B) return;
    kind = games::R_0W;
    frame = 0;
}

void g18_main::OnReelLanding(int i) {
    const CBOX_STR& c = cbox().cbox;
    // The switch is tested first, so event1kind counts only while an event is on.
    if (!c.event1sw) return;
    if (c.event1kind == g18_cbox::EVENT_KIND::WILD_REELS)
        event().Event1ReelStop(i);
    else if (c.event1kind == g18_cbox::EVENT_KIND::CYLINDERS)
        event().Event2ReelStop(i);
}

void g18_main::OnEventStopped() { StopButton(false); }
