/*
 * Bends the common spin flow to this game through two frame parameters and a set of overrides. The
 * builder's event kind splits the event state: bonus reels run the event object's show over many
 * frames, and every other kind is drawn into the reels in one call. OnEventStopped rewinds that
 * show, so it has to come before WildEventStep starts polling.
 */
#include "games/g13/g13_main.h"

#include "games/g13/g13_cbox.h"
#include "games/g13/g13_event1.h"
#include "session/pub_static.h"

namespace {

games::FrameParams g13_params() {
    games::FrameParams p = games::first_series_g13_frame();
    p.free_spin_bonus_landing = true;
    p.free_spins_end_select = true;
    return p;
}

bool bonus_reels(const CBOX_STR& c) { return c.event1kind == g13_cbox::EVENT_KIND::BONUS_REELS; }

}  // namespace

g13_main::g13_main() : GameMain(g13_params()) {}

int g13_main::AnticipationFace(int i, int r) const {
    // The wild cells may cover bonus symbols: the anticipation reads the
    // layout the reels land on.
    const CBOX_STR& c = cbox().cbox;
    return cbox().GetSymbolAttrKind(i, r, c.event1sw && c.event1kind == g13_cbox::EVENT_KIND::WILD_CELLS ? 1 : 0);
}

void g13_main::SpinFace(int, int& kind, int& frame) {
    if (pub_static::playstr.freespinsw && kind == games::R_0B) frame = 1;
}

void g13_main::OnEventStopped() {
    if (!bonus_reels(cbox().cbox)) return;
    if (auto ev = sibling<g13_event1>()) ev->EventStr.next(g13_event1::EV_SEQ::READY);
}

bool g13_main::WildEventStep() {
    // Returning true at once ends the step, as the cells were already shown during the preview.
    if (!bonus_reels(cbox().cbox)) {
        ChangeEventSymbol();
        return true;
    }
    return G_DEF->EV1F->EventAction();
}

void g13_main::OnFreeSpinLook(bool start) {
    if (!start) return;
    if (auto ev = sibling<g13_event1>()) ev->Event3ButterflySet(true);
}
