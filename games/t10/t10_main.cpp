/*
 * Ties the frame's spin hooks to t10's shows. OnReelLanding plays the cues as reels stop,
 * AllStopNext sends a spin with a feature to the event state, and WildEventStep reports the paid
 * amount once the show there is over. In free spins the landing cues stay silent and each spin
 * start refreshes the multiplier.
 */
#include "games/t10/t10_main.h"

#include "framework/pub_bonus_efx.h"
#include "framework/pub_sound.h"
#include "games/t10/t10_shows.h"
#include "session/enums.h"
#include "session/pub_static.h"

namespace {

games::FrameParams t10_params() {
    games::FrameParams p = games::second_series_t07_frame();
    // A spinning reel dims to half.
    p.spin_alpha = 0.5f;
    return p;
}

constexpr float kRowPitch = 0.795f;

}  // namespace

t10_main::t10_main() : GameMain(t10_params()) {}

// Both lookups are dereferenced unchecked, so G_DEF must hold these objects before a hook runs.
t10_event1& t10_main::event() const { return *G_DEF->as<t10_event1>(); }
t10_yego& t10_main::preview() const { return *G_DEF->as<t10_yego>(); }

void t10_main::ShowsFrameUpdate() { event().FrameUpdate(); }

void t10_main::OnSpinStart() {
    if (pub_static::playstr.freespinsw) event().EventFreeXXSet();
}

void t10_main::SpinFace(int, int& kind, int& frame) {
    if (!pub_static::playstr.freespinsw) return;
    if (kind == games::R_EB) {
        kind = 0;
        frame = 0;
    } else if (kind == games::R_QB) {
        kind = games::R_0W;
        frame = 0;
    }
}

void t10_main::OnReelLanding(int i) {
    if (pub_static::playstr.freespinsw) return;
    const games::GameBuilder& b = cbox();
    for (int j = 0; j < rows(i); ++j)
        if (b.GetSymbolAttrKind(i, j, 0) == games::R_EB) {
            snd().Play(T10SND::EV_FEVER_STOP_SND);
            PB_DEF->PB_BNS_EFXF->Free2SymbolGetEffectSet(i, kRowPitch - kRowPitch * float(j));
            break;
        }
    // One row without a coin is enough to cancel the cue. Attribute 1 is read because the coin
    // change later draws attribute 0 over the coins.
    bool coins = true;
    for (int j = 0; j < rows(i); ++j) coins = coins && b.GetSymbolAttrKind(i, j, 1) == games::R_QB;
    if (!coins) return;
    event().Event2StopPtc(i);
    snd().Play(T10SND::EV_COIN_STOP_SND);
}

int t10_main::AllStopNext() {
    const CBOX_STR& c = cbox().cbox;
    return c.event1sw || c.changeevsw ? GSEQ::REEL_WILD_EVENT : GSEQ::REEL_STOP;
}

bool t10_main::WildEventStep() {
    if (!GameMain::WildEventStep()) return false;
    // After a coin change this is 0, as its amount is line win.
    NoteShowWin(event().EventStr.paid);
    return true;
}

void t10_main::OnFreeSpinLook(bool start) {
    preview().SetFramePos(start);
    event().EventFreeFirstSet(start);
}

void t10_main::BuildShowSteps(std::vector<std::string>& left_out) {
    const CBOX_STR& c = cbox().cbox;
    if (c.event1sw && (c.event1kind == T10EVENT::FEVER || c.event1kind == T10EVENT::COIN))
        left_out.emplace_back("show_win");
}
