/*
 * Steers a spin's states around the event the builder left in cbox. A respin event stops and shows
 * its result first; ResultEndState then sends it to its show, which ends in REEL_READY for the
 * next spin. The free-spin change plays its show before REEL_STOP instead. respin_sw links the
 * spins of a sequence: set here, it makes the builder take the carried amount as the next target.
 */
#include "games/t14/t14_main.h"

#include "framework/pub_sound.h"
#include "framework/pub_symbol_spin.h"
#include "games/common/game_frame.h"
#include "games/t14/t14_shows.h"
#include "session/pub_static.h"

namespace {

games::FrameParams t14_params() {
    games::FrameParams p = games::second_series_t14_frame();
    p.respin_sequence = true;
    return p;
}

constexpr int kReel4 = 4;

}  // namespace

t14_main::t14_main() : GameMain(t14_params()) {}

REEL_STR t14_main::ReelStart(int i, REEL_STR r) {
    if (!pub_static::playstr.respin_sw) return r;
    // A respin's reels start one after the other and run up.
    games::run_reel_up(r, rows(i));
    r.startdly = 10 * i;
    // Reel 4, for example, starts at 40 and stops at kBaseStopDelay + 36.
    r.stopdly = kBaseStopDelay + 9 * i;
    return r;
}

void t14_main::OnSpinStart() {
    auto& ps = pub_static::playstr;
    // Tested before the flag is set below, so the spin that opens a sequence does not play the
    // respin sound.
    if (ps.respin_sw) snd().Play(T14SND::EV_RESPIN_START_SND);
    const CBOX_STR& c = cbox().cbox;
    if (c.event1sw && c.event1kind == T14EVENT::RESPIN) ps.respin_sw = true;
}

void t14_main::SpinFace(int i, int& kind, int& frame) {
    (void)i;
    if (kind == games::R_QB) frame = pub_static::playstr.freespinsw ? 1 : 0;
}

void t14_main::OnReelLanding(int i) {
    if (i != kReel4) return;
    games::land_face(*PB_DEF, i, G_DEF->view_symbolsu[size_t(i)], rows(i) - 1, games::R_QB, ANI_KIND::FREE_STOP,
                     P_SND::FREE05_SND);
}

int t14_main::AllStopNext() {
    const CBOX_STR& c = cbox().cbox;
    auto ev = sibling<t14_event1>();
    const bool respin = c.event1sw && c.event1kind == T14EVENT::RESPIN;
    const bool change = pub_static::playstr.freespinsw && c.event1kind == T14EVENT::FREE_CHANGE;
    if (respin || change) ev->SetEvent();
    return change ? GSEQ::REEL_WILD_EVENT : GSEQ::REEL_STOP;
}

bool t14_main::WildEventStep() {
    auto ev = sibling<t14_event1>();
    CBOX_STR& c = cbox().cbox;
    // The free-spin change leaves event1sw off, so it has to branch away before the test below,
    // which would keep returning false.
    if (pub_static::playstr.freespinsw) {
        event_end_ = GSEQ::REEL_STOP;
        return ev->FreeSpinEvent();
    }
    if (!c.event1sw || !ev->EventAction()) return false;
    event_end_ = c.event1kind == T14EVENT::RESPIN ? GSEQ::REEL_READY : GSEQ::REEL_STOP;
    return true;
}

int t14_main::ResultEndState() {
    const CBOX_STR& c = cbox().cbox;
    // The respin step: a respin event goes on to its show and the next respin.
    if (pub_static::playstr.respin_sw && c.event1sw && c.event1kind == T14EVENT::RESPIN) return GSEQ::REEL_WILD_EVENT;
    return -1;
}

void t14_main::BuildShowSteps(std::vector<std::string>& left_out) {
    // The spin starts a respin sequence.
    const CBOX_STR& c = cbox().cbox;
    if (c.event1sw && c.event1kind == T14EVENT::RESPIN) left_out.emplace_back("respins");
}
