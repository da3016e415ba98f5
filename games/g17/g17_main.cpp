/*
 * Steers the shared game frame through g17's event, door and mystery change. AllStopNext picks the
 * event state, the change or the plain stop; OnEventStopped starts the event or releases the door,
 * and WildEventStep tells when that is over. EventEndState then leads on to the change if one is
 * due, and ExtraState runs it.
 */
#include "games/g17/g17_main.h"

#include "framework/pub_symbol_spin.h"
#include "games/g17/g17_cbox.h"
#include "games/g17/g17_def.h"
#include "games/g17/g17_event1.h"
#include "games/g17/g17_yego.h"
#include "session/enums.h"
#include "session/pub_static.h"

namespace {

games::FrameParams g17_params() {
    games::FrameParams p = games::first_series_g14_frame();
    p.free_spins_end_select = true;
    return p;
}

// The mystery change: the clip (with its sound) at 30, the symbols at 40,
// the end at 80.
constexpr games::MysteryChangeFrames kMysteryChange{30, 40, 80, G17SND::EV_SYMBOL_CHANGE_SND};

}  // namespace

g17_main::g17_main() : GameMain(g17_params()) {}

g17_event1& g17_main::event() const { return *G_DEF->as<g17_event1>(); }
g17_yego& g17_main::door() const { return *G_DEF->as<g17_yego>(); }
bool g17_main::in_free() const { return pub_static::playstr.freespinsw; }

int g17_main::AnticipationFace(int i, int r) const {
    const CBOX_STR& c = cbox().cbox;
    // The kind counts only while event1sw is on, so a leftover event1kind has no effect.
    return cbox().GetSymbolAttrKind(i, r, c.event1sw && c.event1kind == g17_cbox::SAFE_ROW ? 1 : 0);
}

void g17_main::SpinFace(int i, int& kind, int& frame) {
    if (!in_free() || kind != games::R_0B) return;
    kind = i == 0 ? games::R_0W : games::R_QB;
    frame = 0;
}

int g17_main::AllStopNext() {
    const CBOX_STR& c = cbox().cbox;
    // The event state goes first even when changeevsw is set; the change isn't lost, as
    // EventEndState tests that flag afterwards.
    if (c.event1sw || in_free()) return GSEQ::REEL_WILD_EVENT;
    return c.changeevsw ? GSEQ::REEL_CHANGE_EVENT : GSEQ::REEL_STOP;
}

void g17_main::OnEventStopped() {
    StopButton(false);
    if (cbox().cbox.event1sw)
        event().EventStartSet();
    else
        door().DoorGone();
}

bool g17_main::WildEventStep() {
    // A free spin without an event waits only for the door that OnEventStopped released.
    if (cbox().cbox.event1sw || !in_free()) return event().EventAction();
    return !door().GetYegoSw();
}

int g17_main::EventEndState() const { return cbox().cbox.changeevsw ? GSEQ::REEL_CHANGE_EVENT : GSEQ::REEL_STOP; }

void g17_main::OnMysteryCell(int i, int row) { event().SetChangePtc(i, row, true); }

bool g17_main::ExtraState(int state) {
    if (state != GSEQ::REEL_CHANGE_EVENT) return false;
    auto& ps = pub_static::playstr;
    const CBOX_STR& c = cbox().cbox;
    // While dly is 0 the change below is held back: type 0 sets dly to 1 at once, other types call
    // SymbolChangeAct each frame until it returns true.
    if (ps.dly == 0) {
        // The change waits for the reveal flight when the mystery symbols
        // take reel 0's symbol.
        PUB_Symbol_Spin& sym = reels();
        const int slots = G_DEF->view_symbolsu[0];
        if (c.change_type == 0) {
            ps.dly = 1;
            for (int i = 0; i < games::REEL_COUNT; ++i)
                for (int j = 0; j < G_DEF->view_symbolsu[size_t(i)]; ++j) {
                    const int row = sym.GetSymbolDimLoc(i, j, G_DEF->view_symbolsu[size_t(i)]);
                    const int k = sym.GetSymbolKind(i, j);
                    // Slots can lie outside the window: with rows(i) at 4, rows 0 to 3 pass and -1
                    // or 4 don't.
                    if (row >= 0 && row < rows(i) && (k == games::R_QB || k == games::R_EB))
                        sym.SetSymbolAnimation(i, j, ANI_KIND::FREE_WIN);
                }
        } else if (event().SymbolChangeAct()) {
            ++ps.dly;
            // change_idx is a row, not a slot, so each slot is asked for its row.
            for (int j = 0; j < slots; ++j)
                if (sym.GetSymbolDimLoc(0, j, slots) == c.change_idx) sym.SetSymbolAnimation(0, j, ANI_KIND::WIN);
        }
        return true;
    }
    if (ReelSymbolChangeEvent(kMysteryChange)) ps.reelact = GSEQ::REEL_STOP;
    return true;
}

void g17_main::ShowsFrameUpdate() { door().FrameUpdate(); }
