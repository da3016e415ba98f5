/*
 * Connects the shared game frame to g11's preview, background and event show, all reached through
 * G_DEF. The background's zoom switch goes on just before the event is prepared and off on the
 * step where the event reports its end. ChangeEventSymbol redraws the reels from the builder's
 * final window and wild marks.
 */
#include "games/g11/g11_main.h"

#include "framework/pub_symbol_spin.h"
#include "games/g11/g11_bgact.h"
#include "games/g11/g11_cbox.h"
#include "games/g11/g11_event1.h"
#include "games/g11/g11_yego.h"

namespace {

// The wild's frame on a cell the big meteor struck.
constexpr int kStruckFrame = 4;

games::FrameParams g11_params() {
    games::FrameParams p = games::first_series_later_frame();
    p.help_wild = false;
    p.free_spins = {7, 10, 15};
    p.quiet_covered_reels = false;
    return p;
}

// The lookup is dereferenced unchecked, so both helpers need a definition that already holds the
// object.
g11_event1& event_of(const games::GameDef& def) { return *def.as<g11_event1>(); }
g11_yego& preview_of(const games::GameDef& def) { return *def.as<g11_yego>(); }

}  // namespace

g11_main::g11_main() : GameMain(g11_params()) {}

void g11_main::OnSpinStart() {
    preview_of(*G_DEF).Reset();
    // The preview shows the drawn kind's icon, or a miss for 0.
    NotePreview(cbox().cbox.event1kind);
}

void g11_main::OnEventStopped() {
    StopButton(false);
    G_DEF->as<g11_bgact>()->zoomsw = true;
    event_of(*G_DEF).SetEvent();
}

bool g11_main::WildEventStep() {
    // While the show still runs, the zoom switch stays on and the caller is told to wait.
    if (!event_of(*G_DEF).EventAction()) return false;
    G_DEF->as<g11_bgact>()->zoomsw = false;
    return true;
}

void g11_main::ShowsFrameUpdate() {
    event_of(*G_DEF).FrameUpdate();
    preview_of(*G_DEF).FrameUpdate();
}

int g11_main::AnticipationFace(int i, int r) const {
    const auto& b = cbox();
    // Before a push from above the reels land on the window before its rewrite.
    return b.cbox.event1sw && b.cbox.event1kind == 1 ? b.reelattr[i][r] : b.reeldim[i][r];
}

void g11_main::ChangeEventSymbol() {
    const games::GameDef& def = *G_DEF;
    PUB_Symbol_Spin& sym = reels();
    const auto& b = cbox();
    for (int i = 0; i < games::REEL_COUNT; ++i) {
        const int slots = def.view_symbolsu[size_t(i)];
        for (int j = 0; j < slots; ++j) {
            const int row = sym.GetSymbolDimLoc(i, j, slots);
            // A view slot can lie outside the window; it is skipped because wild_str and reeldim
            // are indexed by window row.
            if (row < 0 || row >= def.symbol_su[size_t(i)]) continue;
            if (b.wild_str[i][row].stat) {
                sym.SymbolKindSet(i, j, b.reeldim[i][row], kStruckFrame);
                sym.SetSymbolAnimation(i, j, ANI_KIND::WIN);
            }
            // Read after the rewrite above, so a struck cell is captioned for its new face.
            const int kind = sym.GetSymbolKind(i, j);
            sym.SetSymbolSubObject(i, j, 0, kind == games::R_0W ? 1 : 0, kind == games::R_0B);
        }
    }
}
