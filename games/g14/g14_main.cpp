#include "games/g14/g14_main.h"

#include "framework/pub_bonus_efx.h"
#include "framework/pub_sound.h"
#include "framework/pub_symbol_spin.h"
#include "games/g14/g14_bgact.h"
#include "games/g14/g14_cbox.h"
#include "games/g14/g14_def.h"
#include "games/g14/g14_event1.h"
#include "games/g14/g14_yego.h"
#include "session/enums.h"
#include "session/pub_static.h"

namespace {

games::FrameParams g14_params() {
    games::FrameParams p = games::first_series_frame();
    // Auto play and free spins start every 20 frames; no skill state; a
    // jackpot result pauses; game over clears the shown server event; auto
    // play leaves the spin button as the panel set it.
    p.skill_result = false;
    p.jackpot_pause = true;
    p.result_clears_event_view = true;
    p.auto_play_locks_spin = false;
    // Every reel lands with the stop sound.
    p.quiet_covered_reels = false;
    return p;
}

// The mystery change: the clip (with its sound) at 10, the symbols at 40,
// the end at 60.
constexpr games::MysteryChangeFrames kMysteryChange{10, 40, 60, G14SND::EV_CHANGE_SND};

}  // namespace

g14_main::g14_main() : GameMain(g14_params()) {}

g14_event1& g14_main::event() const { return *G_DEF->as<g14_event1>(); }
g14_yego& g14_main::preview() const { return *G_DEF->as<g14_yego>(); }
g14_bgact& g14_main::background() const { return *G_DEF->as<g14_bgact>(); }

bool g14_main::OwnStateStep(int state) {
    // The swing may move again once the spin's result begins.
    if (state == GSEQ::REEL_STOP) background().Swing.event_sw = false;
    return false;
}

void g14_main::ShowsFrameUpdate() {
    event().EventProbMove();
    preview().FrameUpdate();
}

int g14_main::AnticipationFace(int i, int r) const {
    // Scattered mystery cells may lie over bonus symbols: the anticipation
    // follows the faces the reels land on.
    const CBOX_STR& c = cbox().cbox;
    return cbox().GetSymbolAttrKind(i, r, c.event1sw && c.event1kind == g14_cbox::SCATTERED ? 1 : 0);
}

void g14_main::OnSpinStart() {
    // A preview spin reaches the same window running upwards.
    if (cbox().cbox.yegonum <= 0) return;
    for (int i = 0; i < games::REEL_COUNT; ++i) games::run_reel_up(reelstr[size_t(i)], rows(i));
}

void g14_main::OnReelLanding(int i) {
    if (i != 0 || reelstr[0].dir != 1) return;
    PB_DEF->PB_BNS_EFXF->Free2SymbolEffectSet(false, 0, 2);
    snd().Stop(P_SND::BONUS_SPIN1_SND);
    if (cbox().cbox.event1sw)
        for (int row = 0; row < rows(0); ++row)
            PB_DEF->PB_BNS_EFXF->Free2SymbolGetEffectSet(0, float(reels().y_dis[0]) * 0.001f * float(1 - row));
    event().EventProbSet();
}

int g14_main::AllStopNext() {
    const CBOX_STR& c = cbox().cbox;
    if (c.event1sw) return GSEQ::REEL_WILD_EVENT;
    return c.changeevsw ? GSEQ::REEL_CHANGE_EVENT : GSEQ::REEL_STOP;
}

void g14_main::OnEventStopped() { event().SetEvent(); }

bool g14_main::WildEventStep() {
    if (!event().EventAction()) return false;
    background().BgLightStat(true);
    return true;
}

int g14_main::EventEndState() const { return cbox().cbox.changeevsw ? GSEQ::REEL_CHANGE_EVENT : GSEQ::REEL_STOP; }

void g14_main::OnMysteryCell(int i, int row) { event().SetEvParticle(i, row, true); }

bool g14_main::ExtraState(int state) {
    if (state != GSEQ::REEL_CHANGE_EVENT) return false;
    if (ReelSymbolChangeEvent(kMysteryChange)) pub_static::playstr.reelact = GSEQ::REEL_STOP;
    return true;
}
