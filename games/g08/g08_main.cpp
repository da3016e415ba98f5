#include "games/g08/g08_main.h"

#include "engine/random.h"
#include "framework/pub_bonus_efx.h"
#include "framework/pub_cam.h"
#include "framework/pub_sound.h"
#include "framework/pub_symbol_spin.h"
#include "games/g08/g08_bgact.h"
#include "games/g08/g08_cbox.h"
#include "games/g08/g08_def.h"
#include "games/g08/g08_event1.h"
#include "games/g08/g08_yego.h"
#include "session/enums.h"
#include "session/pub_static.h"

namespace {

constexpr int kBonusReel = 4;

games::FrameParams g08_params() {
    games::FrameParams p = games::first_series_later_frame();
    p.help_wild = true;
    p.free_spins = {7, 10, 15};
    // A retrigger of 3 bonus symbols adds 5 spins.
    p.more_free_spins = std::array<int, 3>{5, 10, 15};
    // A marked bonus symbol always lands with the fifth bonus sound.
    p.landing_mark_sound = P_SND::FREE05_SND;
    // Every reel lands with the reel-stop sound.
    p.quiet_covered_reels = false;
    return p;
}

}  // namespace

g08_main::g08_main() : GameMain(g08_params()) {}

g08_cbox& g08_main::builder() const { return *G_DEF->as<g08_cbox>(); }
g08_event1& g08_main::event() const { return *G_DEF->as<g08_event1>(); }
g08_yego& g08_main::preview() const { return *G_DEF->as<g08_yego>(); }
g08_bgact& g08_main::background() const { return *G_DEF->as<g08_bgact>(); }

void g08_main::SpinStartCheck2FreeSymbol() {
    bool bonus = false;
    for (int r = 0; r < rows(kBonusReel); ++r) bonus = bonus || cbox().reelattr[kBonusReel][r] == games::R_0B;
    // Without a bonus symbol reel 4 is still held back one spin in five.
    if (bonus || engine::Random::Range(0, 5) == 3) {
        reelstr[kBonusReel].stopdly += kAnticipation;
        free_stopact_sw[kBonusReel] = true;
    }
}

void g08_main::OnReelLanding(int i) {
    const auto& ps = pub_static::playstr;
    const CBOX_STR& c = cbox().cbox;
    PUB_Symbol_Spin& sym = reels();
    if (c.event1sw && c.event1kind == g08_cbox::WILD_BOX) {
        // The box that caught a wild flashes as its reel lands.
        const int slots = G_DEF->view_symbolsu[size_t(i)];
        for (int j = 0; j < slots; ++j) {
            const int row = sym.GetSymbolDimLoc(i, j, slots);
            if (row < 0 || row >= rows(i)) continue;
            if (!event().GetEvent1SymbolBox(i, row) || sym.GetSymbolKind(i, j) != games::R_0W) continue;
            event().Event1SymbolPtcPlay(i, row);
            PB_DEF->PB_CAM->ShakeCameraSet(1, true, 0.2f, 10);
            snd().Play(G08SND::EV_SMALL_BOOM_SND);
            break;
        }
    }
    // Reel 3 has landed and reel 4 is held back: the glow moves over it.
    if (i == 3 && !ps.faststopsw && free_stopact_sw[kBonusReel]) {
        PB_DEF->PB_BNS_EFXF->Free2SymbolEffectSet(true, kBonusReel, 0);
        snd().Play(P_SND::BONUS_SPIN1_SND);
    }
}

void g08_main::OnEventStopped() {
    const CBOX_STR& c = cbox().cbox;
    if (c.event1kind == g08_cbox::WILD_BOX) return;
    // The wheel comes in once the reels stand.
    builder().FeaturePreviewSet();
    NotePreview(c.yegonum);
}

bool g08_main::WildEventStep() {
    if (cbox().cbox.event1kind == g08_cbox::WILD_BOX) return event().Event1WildBoxAction();
    return !preview().YegoStr.act_sw;
}

void g08_main::ShowsFrameUpdate() {
    event().FrameUpdate();
    if (preview().YegoStr.act_sw) preview().Action();
}

void g08_main::OnFreeSpinChange(bool start) {
    if (!start) background().SetMoveCam({0, 4, 0}, {10, 0, 0});
}

void g08_main::BuildShowSteps(std::vector<std::string>& left_out) {
    const CBOX_STR& c = cbox().cbox;
    if (c.event1sw && c.event1kind != g08_cbox::WILD_BOX) left_out.emplace_back("wheel");
}
