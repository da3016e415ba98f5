/*
 * Ties the shared frame's hooks to the gem show. OnReelLanding brings the gems of the spin's kind
 * over each reel, OnEventStopped then starts the show through EventSet, and WildEventStep advances
 * it by one EventAction and passes its result back. The event's kind is read from the builder's
 * cbox on each call, so no copy is kept here.
 */
#include "games/g09/g09_main.h"

#include "framework/pub_sound.h"
#include "games/g09/g09_cbox.h"
#include "games/g09/g09_def.h"
#include "games/g09/g09_event1.h"
#include "session/pub_static.h"

namespace {

games::FrameParams g09_params() {
    games::FrameParams p = games::first_series_later_plain_frame();
    p.free_spins = {7, 10, 15};
    // Every reel lands with the stop sound: an event gives every cell a gem.
    p.quiet_covered_reels = false;
    return p;
}

}  // namespace

g09_main::g09_main() : GameMain(g09_params()) {}

g09_event1& g09_main::event() const { return *G_DEF->as<g09_event1>(); }

void g09_main::ShowsFrameUpdate() { event().FrameUpdate(); }

// Only a COLOUR event changes the reel's start; otherwise r goes back as it came.
REEL_STR g09_main::ReelStart(int i, REEL_STR r) {
    const CBOX_STR& c = cbox().cbox;
    if (c.event1sw && c.event1kind == g09_cbox::COLOUR) {
        games::run_reel_up(r, rows(i));
        snd().Play(G09SND::EV_BACK_SPIN_SND);
    }
    return r;
}

// Landing marks and anticipation share this one lookup, so both judge a reel by the same window.
int g09_main::drawn_face(int i, int r) const { return cbox().GetSymbolAttrKind(i, r, cbox().cbox.event1sw ? 1 : 0); }
int g09_main::LandingMarkFace(int i, int r) const { return drawn_face(i, r); }
int g09_main::AnticipationFace(int i, int r) const { return drawn_face(i, r); }

void g09_main::OnSpinStart() {
    if (pub_static::playstr.freespinsw) event().Event3BoxCome();
}

void g09_main::OnReelLanding(int i) {
    const CBOX_STR& c = cbox().cbox;
    if (!c.event1sw) return;
    switch (c.event1kind) {
    case g09_cbox::COLOUR: event().Event1GemCome(i); break;
    case g09_cbox::CELLS: event().Event2GemCome(i); break;
    case g09_cbox::REELS: event().Event3GemCome(i); break;
    default: break;
    }
}

void g09_main::OnEventStopped() { event().EventSet(); }

bool g09_main::WildEventStep() { return event().EventAction(); }

void g09_main::OnFreeSpinLook(bool start) { event().SetFreeSpinReelFrame(start); }
