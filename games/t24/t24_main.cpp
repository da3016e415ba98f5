#include "games/t24/t24_main.h"

#include "framework/pub_bonus_efx.h"
#include "framework/pub_sound.h"
#include "framework/pub_symbol_spin.h"
#include "games/t24/t24_cbox.h"
#include "games/t24/t24_shows.h"
#include "session/pub_static.h"

namespace {

games::FrameParams t24_params() {
    games::FrameParams p = games::second_series_t17_frame();
    p.start_speed = -140.0f;
    p.accel = 20.0f;
    // The alpha comes back while a reel slows down as well as in its stop clip.
    p.alpha_rises_while_stopping = true;
    p.mystery_reveal = false;
    p.extra_win_coins = games::FrameParams::ExtraWinCoins::extra_win_state;
    // An award gives 20 free spins, a retrigger 7.
    p.free_spins = {20, 10, 15};
    p.more_free_spins = std::array<int, 3>{7, 10, 15};
    // The change out of free spins on frames 30, 94 and 144.
    p.free_end_delay = 30;
    return p;
}

bool free_spins() { return pub_static::playstr.freespinsw; }

}  // namespace

t24_main::t24_main() : GameMain(t24_params()) {}

t24_yego& t24_main::preview() const { return *sibling<t24_yego>(); }
t24_event1& t24_main::event() const { return *sibling<t24_event1>(); }

int t24_main::middle_slot(int i) const { return games::shown_slot(reels(), G_DEF->view_symbolsu[size_t(i)], i, 1); }

REEL_STR t24_main::ReelStart(int i, REEL_STR r) {
    const bool free = free_spins();
    r.startdly = 0;
    r.stopdly = (free ? 0 : kStopBase) + kStopGroup[i];
    // In free spins reels 1 and 3 run upward onto the composed rows.
    if (free && (i == 1 || i == 3)) games::run_reel_up(r, rows(i));
    return r;
}

void t24_main::SpinStartCheck2FreeSymbol() {
    const games::GameBuilder& b = cbox();
    if (b.reeldim[0][1] != games::R_0B || b.reeldim[4][1] != games::R_0B) return;
    reelstr[2].stopdly += kBonusHold;
    free_stopact_sw[0] = free_stopact_sw[4] = true;
    free_stopact_sw[2] = b.reeldim[2][1] == games::R_0B;
}

bool t24_main::FastStopReel(int i, bool cascade) const {
    (void)cascade;
    // Reel 2 is the fighter show's to release.
    return pub_static::playstr.faststopsw && !(i == 2 && cbox().cbox.event1sw);
}

void t24_main::OnReelLanding(int i) {
    if (free_stopact_sw[size_t(i)]) return;
    const games::GameBuilder& b = cbox();
    const bool free = free_spins();
    if (!free && (i == 0 || i == 4) && b.reeldim[0][1] == b.reeldim[4][1]) {
        // The outer reels match: the three-stop highlight.
        event().SetEventEfx(i, 0);
        reels().SetSymbolAnimation(i, middle_slot(i), ANI_KIND::WILD_WIN);
        snd().Play(T24SND::EV_3STOP_SND);
        return;
    }
    if ((i != 1 && i != 3) || !b.cbox.event1sw) return;
    event().SetEventEfx(i, 0);
    if (free) event().SetEventEfx(i, 1);
    reels().SetSymbolAnimation(i, middle_slot(i), ANI_KIND::WILD_WIN);
    if (free) {
        const int outer = i == 1 ? 0 : 4;
        reels().SetSymbolAnimation(outer, middle_slot(outer), ANI_KIND::WILD_WIN);
    }
    if (i != 1) return;
    PB_DEF->PB_BNS_EFXF->Free2SymbolEffectSet(true, 2, 0);
    snd().Play(P_SND::BONUS_SPIN1_SND);
    if (!free) return;
    preview().StartSet();
    cbox().record.facts["free_preview"] = T24YEGO::FREE_HOLD;
}

void t24_main::LandingAnticipation(int i) {
    // Two bonus symbols landed on the outer reels: reel 2 lights up as reel 1 lands.
    if (i != 1) return;
    PB_DEF->PB_BNS_EFXF->Free2SymbolEffectSet(true, 2, 0);
    snd().Play(P_SND::BONUS_SPIN1_SND);
}

void t24_main::OnReelStopped(int i) { TintReel(i, 1.0f); }

bool t24_main::WildEventStep() { return !preview().YegoStr.act_sw; }
