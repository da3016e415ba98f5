/*
 * Steers g07's reels from the spin to the change of the mystery symbols. While reels turn and
 * land, the hooks swap in struck faces and mark landed 13s; once all stand, AllStopNext picks the
 * next state, and ExtraState runs ReelSymbolChangeEvent each frame until it reports its end. The
 * cbox holds the outcome and the reels hold the faces shown, so the change writes both.
 */
#include "games/g07/g07_main.h"

#include "framework/pub_sound.h"
#include "framework/pub_symbol_spin.h"
#include "games/g07/g07_def.h"
#include "games/g07/g07_event1.h"
#include "session/pub_static.h"

namespace {

games::FrameParams g07_params() {
    games::FrameParams p = games::first_series_later_frame();
    p.help_wild = true;
    p.free_spins = {7, 10, 15};
    // The bonus caption is never shown in this game.
    p.first_bonus_label = false;
    p.bonus_label = false;
    return p;
}

// The change treats both kinds alike, while OnReelLanding marks R_EB alone.
bool mystery(int kind) { return kind == g07_def::R_QB || kind == g07_def::R_EB; }

}  // namespace

g07_main::g07_main() : GameMain(g07_params()) {}

// Can be null; the callers test for that and go on without the event.
g07_event1* g07_main::event() const { return G_DEF->as<g07_event1>().get(); }

// On a reel the car struck, the event's kind replaces the spinning face, shown from its first
// frame. -1 means not struck: kind and frame then stay as passed in.
void g07_main::SpinFace(int i, int& kind, int& frame) {
    const CBOX_STR& c = cbox().cbox;
    if (!c.event1sw || c.event1kind != G07EVENT::CAR) return;
    const g07_event1* e = event();
    const int struck = e ? e->GetCarEventReelKind(i) : -1;
    if (struck == -1) return;
    kind = struck;
    frame = 0;
}

// Stops at the first 13 found, so a reel showing two gives one clip and one sound. Slots can stand
// outside the window; symbol_loc is the last valid row, hence > and not >=.
void g07_main::OnReelLanding(int i) {
    PUB_Symbol_Spin& sym = reels();
    const int slots = G_DEF->view_symbolsu[size_t(i)];
    for (int j = 0; j < slots; ++j) {
        const int row = sym.GetSymbolDimLoc(i, j, slots);
        if (row < 0 || row > G_DEF->symbol_loc[size_t(i)] || sym.GetSymbolKind(i, j) != g07_def::R_EB) continue;
        snd().Play(G07SND::EV_BOX_STOP_SND);
        sym.SetSymbolAnimation(i, j, ANI_KIND::SYM_EV_STOP);
        break;
    }
}

bool g07_main::QuietLanding(int i) const {
    // Silent only for a reel whose every cell a balloon struck.
    const auto& b = cbox();
    if (b.cbox.event1kind == G07EVENT::CAR) return false;
    for (int row = 0; row < rows(i); ++row)
        if (b.wild_str[i][row].reelkind == -1) return false;
    return true;
}

int g07_main::AnticipationFace(int i, int r) const {
    // Under a car the reels' bonus symbols are counted as the stops give
    // them, before the struck reels turn to 12s.
    const auto& b = cbox();
    const bool car = b.cbox.event1sw && b.cbox.event1kind == G07EVENT::CAR;
    return car ? b.reelattr[i][r] : b.reeldim[i][r];
}

bool g07_main::WildEventStep() {
    // The balloon's 12s go into the landed faces; the car's are there already.
    if (cbox().cbox.event1kind == G07EVENT::BALLOON) ChangeEventSymbol();
    // ReelSymbolChangeEvent counts on from this zero; a leftover of 10 or more would step over its
    // frame-10 clip.
    pub_static::playstr.dly = 0;
    return true;
}

int g07_main::AllStopNext() {
    if (cbox().cbox.event1sw) return GameMain::AllStopNext();
    return cbox().cbox.changeevsw ? int(GSEQ::REEL_CHANGE_EVENT) : int(GSEQ::REEL_STOP);
}

// True means the state was handled here, also while the change still runs; only its last frame
// moves reelact on.
bool g07_main::ExtraState(int state) {
    if (state != GSEQ::REEL_CHANGE_EVENT) return false;
    if (ReelSymbolChangeEvent()) pub_static::playstr.reelact = GSEQ::REEL_STOP;
    return true;
}

template <class F>
bool g07_main::each_mystery_slot(F&& f) {
    PUB_Symbol_Spin& sym = reels();
    bool any = false;
    for (int i = 0; i < games::REEL_COUNT; ++i) {
        const int slots = G_DEF->view_symbolsu[size_t(i)];
        for (int j = 0; j < slots; ++j) {
            const int row = sym.GetSymbolDimLoc(i, j, slots);
            if (row < 0 || row > G_DEF->symbol_loc[size_t(i)] || !mystery(sym.GetSymbolKind(i, j))) continue;
            f(i, j, row);
            any = true;
        }
    }
    return any;
}

bool g07_main::ReelSymbolChangeEvent() {
    int& dly = pub_static::playstr.dly;
    ++dly;
    PUB_Symbol_Spin& sym = reels();
    if (dly == 10) {
        if (each_mystery_slot([&](int i, int j, int) { sym.SetSymbolAnimation(i, j, ANI_KIND::CHANGE); }))
            snd().Play(G07SND::EV_BOX_SMOG_SND);
    }
    if (dly == 40) {
        auto& b = cbox();
        const int changed = b.cbox.changedsymbol;
        g07_event1* e = event();
        // The slot's kind is tested before the visit, so it can be changed inside it. Cell and
        // face change together to keep result and picture alike.
        if (each_mystery_slot([&](int i, int j, int row) {
                if (e) e->SetEvParticle(i, row, true);
                b.SetSymbolAttrKind(i, row, changed);
                sym.SymbolKindSet(i, j, changed, 0);
            }))
            snd().Play(G07SND::EV_SYMBOL_CHANGE_SND);
    }
    if (dly >= 60) {
        dly = 0;
        return true;
    }
    return false;
}
