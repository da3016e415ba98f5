#include "games/t01/t01_main.h"

#include "engine/engine.h"
#include "framework/pg_string.h"
#include "framework/pub_bonus_efx.h"
#include "framework/pub_sound.h"
#include "framework/pub_symbol_spin.h"
#include "session/enums.h"
#include "session/pub_static.h"

namespace {

games::SecondFrameParams t01_params() {
    games::SecondFrameParams p;
    p.module = "t01";
    p.community_id = "T01_QUILDER_BRANE";
    p.free_spins = {10, 10, 15};
    // A community event runs alone: the background light stays as it is.
    p.light_switch = false;
    // The change out of free spins begins 30 frames after their end.
    p.free_end_delay = 30;
    // The spin button stays as it is under auto play.
    p.auto_locks_spin = false;
    // The result has no jackpot pause, no waiting music after an award and
    // leaves the extra win at the end of free spins.
    p.award_wait_music = false;
    p.jackpot_pause = false;
    p.remove_extra_win = false;
    return p;
}

}  // namespace

t01_main::t01_main() : SecondSeriesMain(t01_params()) {}

void t01_main::OnSceneStart() {
    if (pub_static::GAME_TEST_MODE) pub_static::loginstr.SeverJackpotMode = 0;
}

void t01_main::OnSpinStart() { PB_DEF->P_STRINGF->UiTextInfoUpdate(); }

void t01_main::SpinStartCheck2FreeSymbol() {
    const games::SecondSeriesBuilder& b = cbox();
    std::array<bool, games::REEL_COUNT> bonus{};
    for (int i = 0; i < games::REEL_COUNT; ++i)
        for (int r = 0; r < rows(i); ++r)
            bonus[size_t(i)] = bonus[size_t(i)] || b.GetSymbolAttrKind(i, r, 0) == games::R_0B;

    // After the second bonus reel k: reels below 3 wait 120 frames more per
    // reel of distance from k, reels 3 and 4 stop 18 frames after the reel
    // before them.
    int seen = 0, k = -1;
    for (int i = 0; i < games::REEL_COUNT && k < 0; ++i)
        if (bonus[size_t(i)] && ++seen == 2) k = i;
    if (k >= 0) {
        for (int i = k + 1; i < games::REEL_COUNT; ++i) {
            if (i < 3)
                reelstr[size_t(i)].stopdly += kAnticipation * (i - k);
            else
                reelstr[size_t(i)].stopdly = reelstr[size_t(i - 1)].stopdly + STOP_DLY;
        }
    }

    // A landing bonus symbol is celebrated only in an unbroken run from reel 0.
    for (int i = 0; i < 3; ++i) {
        if (!bonus[size_t(i)]) break;
        free_stopact_sw[size_t(i)] = true;
    }
}

void t01_main::LandingAnticipation(int i) {
    if (i <= 1) {
        PB_DEF->PB_BNS_EFXF->Free2SymbolEffectSet(true, i + 1, 0);
        snd().Play(P_SND::BONUS_SPIN1_SND);
    } else if (i == 3) {
        PB_DEF->PB_BNS_EFXF->Free2SymbolEffectSet(false, 0, 0);
        snd().Stop(P_SND::BONUS_SPIN1_SND);
    }
}

void t01_main::OnReelStopped(int i) {
    const int slots = G_DEF->view_symbolsu[size_t(i)];
    for (int j = 0; j < slots; ++j) reels().SetSymbolColor(i, j, engine::Rgba{1, 1, 1, 1});
    SecondSeriesMain::OnReelStopped(i);
}

int t01_main::AllStopNext() { return cbox().cbox.event1sw ? GSEQ::REEL_WILD_EVENT : GSEQ::REEL_STOP; }

int t01_main::EventWildFrame(int, int) const { return -1; }
