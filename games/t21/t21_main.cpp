/*
 * Ties t21's show and reveal to the shared game frame. Reel 0's landing starts the show, and
 * WildEventStep then drives t21_event1 until it reports its end. Without the show,
 * ReelSymbolChangeEvent swaps the mystery symbols for the symbol the builder drew. BuildShowSteps
 * reaches the show's result without playing its stages.
 */
#include "games/t21/t21_main.h"

#include "framework/pub_cam.h"
#include "framework/pub_sound.h"
#include "framework/pub_symbol_spin.h"
#include "games/common/mystery_symbols.h"
#include "games/t21/t21_cbox.h"
#include "games/t21/t21_shows.h"
#include "session/pub_static.h"

namespace {

games::FrameParams t21_params() {
    games::FrameParams p = games::second_series_t17_frame();
    p.anticipation_follow_from = 3;
    p.landing_mark_need = games::FrameParams::MarkNeed{0, 1, 2, std::nullopt, std::nullopt};
    p.glow_reels = games::FrameParams::GlowReels{1, 3};
    p.extra_win_coins = games::FrameParams::ExtraWinCoins::after_event;
    return p;
}

}  // namespace

t21_main::t21_main() : GameMain(t21_params()) {}

t21_event1& t21_main::event() const { return *sibling<t21_event1>(); }

bool t21_main::show_on() const {
    const CBOX_STR& c = cbox().cbox;
    return c.event1sw && c.event1kind == T21EVENT::HOLD_RESPIN;
}

void t21_main::OnReelLanding(int i) {
    if (!show_on()) return;
    auto& ps = pub_static::playstr;
    if (i == 0) {
        // Reel 0 on its three mystery symbols (held from then on, so this is
        // the show's first spin): the show starts and holds the other reels
        // at full speed (a fast stop ends with reel 0).
        StopButton(false);
        ps.faststopsw = false;
        cbox().cbox.yegonum = 1;
        event().SetEvent();
    }
    const auto& cells = cbox().wild_str;
    bool joined = false;
    const int slots = G_DEF->view_symbolsu[size_t(i)];
    for (int j = 0; j < slots; ++j) {
        const int row = reels().GetSymbolDimLoc(i, j, slots);
        // A reel has symbol slots that may lie outside the window, so the row is checked before it
        // indexes the cells.
        if (row < 0 || row >= rows(i) || !cells[i][row].act) continue;
        reels().SetSymbolAnimation(i, j, 1);
        joined = true;
    }
    if (!joined) return;
    snd().Play(T21SND::EV1_3STOP_SND);
    PB_DEF->PB_CAM->ShakeCameraSetAll(true, 0.1f, 15);
}

bool t21_main::WildEventStep() { return !cbox().cbox.event1sw || event().EventAction(); }

// Counts its own frames in playstr.dly and returns true once, at kEnd. The counter goes back to
// zero there for whatever uses it next.
bool t21_main::ReelSymbolChangeEvent() {
    auto& ps = pub_static::playstr;
    const int d = ++ps.dly;
    if (d == kChange) {
        const int symbol = cbox().cbox.changedsymbol;
        bool changed = false;
        games::for_each_shown(reels(), *G_DEF, games::R_QB, [&](int i, int j, int row) {
            event().ChangeEffectSet(i, row);
            reels().SetSymbolAnimation(i, j, 3);
            reels().SymbolKindSet(i, j, symbol, 0);
            // The builder's copy is changed along with the reel's symbol, so both name the same
            // kind for this cell.
            cbox().SetSymbolAttrKind(i, row, symbol);
            changed = true;
        });
        if (changed) snd().Play(T21SND::EV_SYMBOL_CHANGE);
    }
    if (d < kEnd) return false;
    ps.dly = 0;
    return true;
}

void t21_main::BuildShowSteps(std::vector<std::string>& left_out) {
    (void)left_out;
    t21_cbox* b = G_DEF->as<t21_cbox>().get();
    if (!show_on() || !b) return;
    // The respins must run in order, as each builds on the cells the one before held. The pay
    // comes after them because they may change the split, and the stops noted last are those of
    // the final layout.
    for (int spin = 1; spin <= t21_event1::kRespins; ++spin) b->Cbox_RespinCbox(spin);
    event().Event01Pay();
    for (int i = 0; i < games::REEL_COUNT; ++i) NoteStop(i, reelstr[size_t(i)].num);
}
