/*
 * Fits t11's shows into the shared spin frame through its overridden hooks. The reel fill plays
 * while the reels spin: as its show hits a reel, filled() turns true and SpinFace and
 * ShowsFrameUpdate treat that reel as covered. A wild block or a free spin goes through
 * REEL_WILD_EVENT after the stop, where OnEventStopped arms the event and WildEventStep steps it
 * until it returns true. The event calls back into ChangeEventSymbol to put the rewritten cells on
 * the screen.
 */
#include "games/t11/t11_main.h"

#include "framework/pub_symbol_spin.h"
#include "games/t11/t11_shows.h"
#include "session/enums.h"
#include "session/pub_static.h"

namespace {

games::FrameParams t11_params() {
    games::FrameParams p = games::second_series_frame();
    p.free_spins = {7, 10, 15};
    // In test mode only the server modes are reset; frame rate and screen stay.
    p.test_mode_screen = false;
    p.start_speed = -150.0f;
    p.accel = 15.0f;
    // The spinning symbols keep their colour.
    p.spin_alpha = 1.0f;
    // Every reel lands with its stop sound.
    p.quiet_covered_reels = false;
    p.kind3_glow_stop = false;
    p.texts_after_spin_start = true;
    return p;
}

bool free_spins() { return pub_static::playstr.freespinsw; }

}  // namespace

t11_main::t11_main() : GameMain(t11_params()) {}

t11_event1& t11_main::event() const { return *G_DEF->as<t11_event1>(); }

bool t11_main::wild_block() const {
    const CBOX_STR& c = cbox().cbox;
    return c.event1sw && c.event1kind == T11EVENT::WILD_BLOCK;
}

// Row 0 stands for the whole reel; the show raises its act at the hit, so a reel still waiting for
// the beam gives false.
bool t11_main::filled(int i) const {
    const games::GameBuilder& b = cbox();
    return b.cbox.event1sw && b.cbox.event1kind == T11EVENT::REEL_FILL && b.wild_str[i][0].act;
}

void t11_main::ShowsFrameUpdate() {
    // The base step goes first, so that white is the last colour set here.
    GameMain::ShowsFrameUpdate();
    // A hit reel shows at full brightness until it starts to stop.
    for (int i = 0; i < games::REEL_COUNT; ++i) {
        if (!filled(i) || reelstr[size_t(i)].stat != 3) continue;
        for (int j = 0; j < G_DEF->view_symbolsu[size_t(i)]; ++j) {
            reels().SetSymbolColor(i, j, engine::Rgba::white());
            reels().SymbolBackColorSet(i, j, engine::Rgba::white());
        }
    }
}

// A wild block is laid only after the stop: the reels land on the drawn window.
int t11_main::LandingMarkFace(int i, int r) const {
    return wild_block() ? cbox().reelattr[i][r] : GameMain::LandingMarkFace(i, r);
}
int t11_main::AnticipationFace(int i, int r) const {
    // The rewritten window would give the block away before its blast.
    return wild_block() ? cbox().reelattr[i][r] : GameMain::AnticipationFace(i, r);
}

void t11_main::SpinFace(int i, int& kind, int& frame) {
    if (filled(i)) {
        kind = cbox().wild_str[i][0].reelkind;
        frame = 0;
    } else if (free_spins() && kind == games::R_0W) {
        frame = 1;
    }
}

int t11_main::AllStopNext() {
    // The reel fill goes straight on: its show has already run as the preview.
    return wild_block() || free_spins() ? GSEQ::REEL_WILD_EVENT : GSEQ::REEL_STOP;
}

void t11_main::OnEventStopped() { event().SetEvent(); }

bool t11_main::WildEventStep() { return free_spins() ? event().FreeEvent() : event().EventAction(); }

void t11_main::OnFreeSpinChange(bool start) {
    if (!start) event().FreeEventStartSet(0);
}

void t11_main::OnFreeSpinLook(bool start) {
    if (start) event().FreeEventStartSet(1);
}

void t11_main::ChangeEventSymbol(int i) {
    PUB_Symbol_Spin& sym = reels();
    const games::GameBuilder& b = cbox();
    const bool area = b.cbox.event1kind == T11EVENT::WILD_BLOCK || free_spins();
    const int slots = G_DEF->view_symbolsu[size_t(i)];
    for (int j = 0; j < slots; ++j) {
        const int row = sym.GetSymbolDimLoc(i, j, slots);
        // Slots outside the window have no cell in reeldim or wild_str.
        if (row < 0 || row >= rows(i)) continue;
        const int kind = b.reeldim[i][row];
        if (area && b.wild_str[i][row].stat) {
            sym.SymbolKindSet(i, j, kind, 0);
            sym.SetSymbolAnimation(i, j, ANI_KIND::WILD_WIN);
            sym.SetSymbolColor(i, j, engine::Rgba::white());
            sym.SymbolBackColorSet(i, j, engine::Rgba::white());
        }
        // Done for unchanged cells too, so a slot's sub-objects match the symbol now in its row.
        sym.SetSymbolSubObject(i, j, 0, kind == games::R_0W ? 1 : 0, kind == games::R_0B);
    }
}
