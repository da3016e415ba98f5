/*
 * Plays t14's two event shows on the reels, one frame per call: the caption show of a respin and
 * the symbol changes of a free spin. Both advance through the shared EventStr, whose seq picks the
 * step and whose dly counts the frames inside it. SetEvent has to run before each show, because a
 * finished show leaves seq on its last step. BeginScript must have bound the scene objects first.
 * The builder's wild_str tells which cells change, and the faces themselves are changed through
 * PB_SYM_SPINF.
 */
#include "games/t14/t14_shows.h"

#include <algorithm>

#include "engine/engine.h"
#include "framework/pub_cam.h"
#include "framework/pub_sound.h"
#include "framework/pub_symbol_spin.h"
#include "games/common/show_helpers.h"
#include "session/pub_static.h"

namespace {

using games::REEL_COUNT;
using games::shows::arrived;
using games::shows::clip;
using games::shows::comp;
using games::shows::dt;
using games::shows::play;
using games::shows::show;
constexpr int kReel4 = 4;

}  // namespace

// ---------------------------------------------------------------- event ----

games::GameBuilder& t14_event1::builder() const { return *G_DEF->CBOXF; }

void t14_event1::BeginScript() {
    GameEvent::BeginScript();
    using games::shows::bind_grid;
    EV_RESPIN_ANI = comp<engine::Animation>("EVENT3D/EV_RESPIN_ANI");
    ev_respin_sym_ptc = comp<engine::ParticleSystem>("EV_SYMBOL_EFX/ev_respin_sym_ptc");
    bind_grid("EV_REEL_{reel}/EV_SYMBOL{row}", EV_SYMBOL_ANI);
    bind_grid("EV_EFX_0{reel}/ev_symbol{row}_efx_ptc", ev_effect_ptc);
    Reset();
}

// Hides the overlays and zeroes the frame count but leaves seq and reel_dark alone; those two are
// set back by SetEvent.
void t14_event1::Reset() {
    EventStr.dly = 0;
    for (auto& reel : EV_SYMBOL_ANI)
        for (auto& a : reel)
            if (a) a->set_enabled(false);
    for (const auto& reel : EV_SYMBOL_ANI) show(reel, false);
    if (EV_RESPIN_ANI) EV_RESPIN_ANI->set_enabled(false);
    show(EV_RESPIN_ANI, false);
}

void t14_event1::SetEvent() {
    EventStr.next(EV_SEQ::READY);
    EventStr.reel_dark = 1.0f;
}

void t14_event1::EventReelDark(bool sw) {
    EVENTSTR& e = EventStr;
    // Each call moves the brightness by 0.05 and clamps it, so going from 1.0 to 0.2 takes about
    // 16 calls. The 59 calls made in a step are more than enough, and the later ones just hold the
    // end value.
    e.reel_dark = sw ? std::max(0.2f, e.reel_dark - 0.05f) : std::min(1.0f, e.reel_dark + 0.05f);
    PUB_Symbol_Spin& sym = *PB_DEF->PB_SYM_SPINF;
    for (int i = 0; i < REEL_COUNT; ++i)
        for (int j = 0; j < G_DEF->view_symbolsu[size_t(i)]; ++j)
            if (sym.GetSymbolKind(i, j) != games::R_QB) sym.SetSymbolColor(i, j, {e.reel_dark, e.reel_dark, e.reel_dark, 1});
}

bool t14_event1::EventAction() {
    if (builder().cbox.event1kind != T14EVENT::RESPIN) return false;
    EVENTSTR& e = EventStr;
    const int d = ++e.dly;
    switch (e.seq) {
    case EV_SEQ::READY:
        if (d < 60) {
            EventReelDark(true);
            return false;
        }
        // Reel 4's mystery symbol flares under the caption.
        for (int r = 0; r < kRows; ++r) {
            const int j = slot_on_row(kReel4, r);
            if (j < 0 || PB_DEF->PB_SYM_SPINF->GetSymbolKind(kReel4, j) != games::R_QB) continue;
            PB_DEF->PB_SYM_SPINF->SetSymbolAnimation(kReel4, j, ANI_KIND::SYM_EV_ACT);
            if (engine::ParticleSystem* p = ev_respin_sym_ptc.get()) {
                engine::Transform& t = p->object().transform();
                const engine::Vec3 at = t.local_position();
                // The effect follows the symbol's row: 0.975 for row 0, 0 for row 1 and -0.975 for
                // row 2. Its x and z stay as the scene has them.
                t.set_local_position({at.x, 0.975f - 0.975f * float(r), at.z});
                p->play();
            }
            break;
        }
        PB_DEF->PB_CAM->ShakeCameraSetAll(true, 0.1f, 20);
        PB_DEF->PB_CAM->FadeSet(true, 1, {1, 1, 1, 1}, 0.05f);
        clip(EV_RESPIN_ANI, "t14_ev_respin_txt_come");
        PB_DEF->PB_SNDF->Play(T14SND::EV_RESPIN_SND);
        e.next(EV_SEQ::START);
        return false;
    case EV_SEQ::START:
        if (d >= 120) {
            clip(EV_RESPIN_ANI, "t14_ev_respin_txt_out");
            e.next(EV_SEQ::END);
        }
        return false;
    default:
        if (d < 60) {
            EventReelDark(false);
            return false;
        }
        show(EV_RESPIN_ANI, false);
        e.dly = 0;
        return true;
    }
}

// The marked cell of reel 4 first turns into the chosen symbol while boxes come up on the other
// marked cells. After 30 and then 60 frames more, every marked cell changes in the same frame. The
// timing rests on dly starting again with each step.
bool t14_event1::FreeSpinEvent() {
    EVENTSTR& e = EventStr;
    const auto& ws = builder().wild_str;
    const int d = ++e.dly;
    switch (e.seq) {
    case EV_SEQ::READY:
        if (d < 60) return false;
        for (int r = 0; r < kRows; ++r)
            if (ws[kReel4][r].act) {
                FreeChangeSymbol(kReel4, r);
                break;
            }
        for (int i = 0; i < REEL_COUNT; ++i)
            for (int r = 0; r < kRows; ++r)
                if (ws[i][r].stat && !ws[i][r].act) clip(EV_SYMBOL_ANI[size_t(i)][size_t(r)], "t14_free_box_come");
        e.next(EV_SEQ::START);
        return false;
    case EV_SEQ::START:
        if (d >= 30) e.next(EV_SEQ::ACT);
        return false;
    case EV_SEQ::ACT: {
        if (d < 60) return false;
        auto& cells = builder().wild_str;
        for (int i = 0; i < REEL_COUNT; ++i)
            for (int r = 0; r < kRows; ++r) {
                if (cells[i][r].act) {
                    // FreeChangeSymbol picks its branch by act, so the flag is cleared first;
                    // otherwise this cell would be given the chosen symbol a second time instead
                    // of its composed face.
                    cells[i][r].act = false;
                    FreeChangeSymbol(i, r);
                } else if (cells[i][r].stat) {
                    show(EV_SYMBOL_ANI[size_t(i)][size_t(r)], false);
                    FreeChangeSymbol(i, r);
                }
            }
        e.next(EV_SEQ::END);
        return false;
    }
    default:
        if (d < 60) return false;
        e.dly = 0;
        return true;
    }
}

void t14_event1::FreeChangeSymbol(int i, int row) {
    games::GameBuilder& b = builder();
    const int j = slot_on_row(i, row);
    if (j < 0) return;
    PUB_Symbol_Spin& sym = *PB_DEF->PB_SYM_SPINF;
    if (b.wild_str[i][row].act) {
        sym.SymbolKindSet(i, j, b.cbox.changedsymbol, 0);
        PB_DEF->PB_SNDF->Play(T14SND::EV_FREE_CHANGE1_SND);
    } else {
        // The composed face is read here before SetSymbolAttrKind below stores the chosen symbol
        // for the cell.
        sym.SymbolKindSet(i, j, b.GetSymbolAttrKind(i, row, 0), 0);
        PB_DEF->PB_SNDF->Play(T14SND::EV_FREE_CHANGE2_SND);
    }
    sym.SetSymbolAnimation(i, j, ANI_KIND::CHANGE);
    b.SetSymbolAttrKind(i, row, b.cbox.changedsymbol);
    ChangeEffectSet(i, row);
}

void t14_event1::ChangeEffectSet(int i, int j) {
    // The range test guards the fixed arrays, whose operator[] does not check its index.
    if (i >= 0 && i < REEL_COUNT && j >= 0 && j < kRows) play(ev_effect_ptc[size_t(i)][size_t(j)]);
}
