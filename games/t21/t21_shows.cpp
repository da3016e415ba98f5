/*
 * Plays the hold-and-respin show as a state machine stepped through EventAction. ENTER brings in
 * the figure, READY and START release the reels one after another, and ACT covers the held cells.
 * RESULT then starts a respin and returns to READY, or moves to END once the respins are used up.
 * EventStr carries the stage, its frame count dly, the reel in turn idx_i and the respin count
 * ev1_spin_su. The layouts and amounts come from the builder, and Event01Pay hands the final win
 * to the play state.
 */
#include "games/t21/t21_shows.h"

#include <string>

#include "engine/engine.h"
#include "framework/p_def.h"
#include "framework/pub_bonus_efx.h"
#include "framework/pub_cam.h"
#include "framework/pub_sound.h"
#include "framework/pub_symbol_spin.h"
#include "games/t21/t21_cbox.h"
#include "games/t21/t21_main.h"
#include "session/pub_static.h"

namespace {

using games::REEL_COUNT;
using games::shows::clip;
using games::shows::comp;
using games::shows::play;
using games::shows::show;
constexpr int kRows = 3;

bool free_spins() { return pub_static::playstr.freespinsw; }

}  // namespace

// ---------------------------------------------------------------- the show -

games::GameBuilder& t21_event1::builder() const { return *G_DEF->CBOXF; }

void t21_event1::BeginScript() {
    GameEvent::BeginScript();
    using games::shows::bind_grid;
    EV_AVATA_ANI = comp<engine::Animation>("EV_AVATA_ANI");
    if (EV_AVATA_ANI) EV_AVATA_ANI->set_enabled(false);
    bind_grid("EV_REEL_{reel}/EV_SYMBOL{row}", EV_SYMBOL_ANI);
    bind_grid("EV_REEL_{reel}/EV_SYMBOL{row}/ev_symbol_spt", ev_symbol_spt);
    bind_grid("EV_REEL_{reel}/EV_SYMBOL{row}/ev_box_spt", ev_box_spt);
    bind_grid("EV_EFX_0{reel}/ev_symbol{row}_efx_ptc", ev_effect_ptc);
    bind_grid("EV_EFX_0{reel}/ev_hold{row}_ptc", ev_hold_ptc);
    Reset();
}

void t21_event1::Reset() {
    EventStr.dly = 0;
    EventObjectStatusOff();
}

// Hides the overlays that Event01Act puts over held cells. Grid entries can be empty, so the
// animation is tested before use.
void t21_event1::EventObjectStatusOff() {
    for (int i = 0; i < REEL_COUNT; ++i)
        for (int j = 0; j < kRows; ++j) {
            if (const auto& a = EV_SYMBOL_ANI[size_t(i)][size_t(j)]) a->set_enabled(false);
            show(ev_symbol_spt[size_t(i)][size_t(j)], false);
        }
}

// Zeroing the respin count matters because Event01Result raises it before use, which makes the
// first respin number 1.
void t21_event1::SetEvent() {
    EventStr.start(EV_SEQ::ENTER);
    EventStr.ev1_spin_su = 0;
    PB_DEF->PB_SNDF->Play(T21SND::EV1_3STOP_SND);
}

bool t21_event1::EventAction() {
    // The show has one kind; nothing else holds the reels.
    if (builder().cbox.event1kind != T21EVENT::HOLD_RESPIN) return true;
    return Event01();
}

void t21_event1::highlight(bool on, int reel) const { PB_DEF->PB_BNS_EFXF->Free2SymbolEffectSet(on, reel, 0); }

void t21_event1::flash() const { PB_DEF->PB_CAM->FadeSet(true, 1, {1, 1, 0, 1}, 0.1f); }

bool t21_event1::reel_stopped(int i) const {
    // Stopped, or at rest after every reel stood.
    const int stat = G_DEF->MAINFUNC->reelstr[size_t(i)].stat;
    return stat == 6 || stat == 0;
}

bool t21_event1::Event01() {
    // The count rises before the stage runs, so a stage entered with dly at zero sees 1 on its
    // first frame; Event01Act relies on this for its one-time set-up.
    ++EventStr.dly;
    switch (EventStr.seq) {
    case EV_SEQ::ENTER:
        SetEvent01();
        break;
    case EV_SEQ::READY:
        Event01Ready();
        break;
    case EV_SEQ::START:
        Event01Start();
        break;
    case EV_SEQ::ACT:
        Event01Act();
        break;
    case EV_SEQ::RESULT:
        Event01Result();
        break;
    case EV_SEQ::END:
        return Event01End();
    default:
        return true;
    }
    return false;
}

void t21_event1::SetEvent01() {
    EVENTSTR& e = EventStr;
    if (e.dly < 60) return;
    // Reel 0 has already landed when the show starts, so the releases begin with reel 1.
    e.idx_i = 1;
    highlight(true, 1);
    clip(EV_AVATA_ANI, "t21_ev_avata_come");
    PB_DEF->PB_CAM->ShakeCameraSetAll(true, 0.2f, 20);
    flash();
    PUB_Sound& snd = *PB_DEF->PB_SNDF;
    snd.Play(T21SND::EV1_CHAR_COME);
    snd.Stop(free_spins() ? int(T21SND::FREESPIN_BGM) : int(T21SND::REEL_ROLL_SND));
    snd.Play(T21SND::EV1_BGM);
    snd.Play(P_SND::BONUS_SPIN2_SND);
    e.next(EV_SEQ::READY);
}

// Waits ten frames, then lets a reel that already stands pass straight on. One still spinning is
// kept until kRelease, when clearing stopdly lets it stop.
void t21_event1::Event01Ready() {
    EVENTSTR& e = EventStr;
    if (e.dly < 10) return;
    if (reel_stopped(e.idx_i)) {
        e.next(EV_SEQ::START);
        return;
    }
    if (e.dly < kRelease) return;
    // The held reel begins to stop.
    G_DEF->MAINFUNC->reelstr[size_t(e.idx_i)].stopdly = 0;
    e.next(EV_SEQ::START);
}

void t21_event1::Event01Start() {
    EVENTSTR& e = EventStr;
    if (engine::Animation* a = EV_AVATA_ANI.get())
        if (!a->enabled() && !a->is_playing("t21_ev_avata_come")) clip(EV_AVATA_ANI, "t21_ev_avata_idle");
    if (e.dly < 30) return;
    // The index moves on before the test, and dly stays at 30 or more while stopped reels are
    // skipped. If reel 2 stands and reel 3 spins, one frame steps to 2 and the next to 3, which
    // goes to READY. Past the last reel the show moves to ACT.
    ++e.idx_i;
    if (e.idx_i < REEL_COUNT) {
        // A stopped reel is passed over, one a frame.
        if (reel_stopped(e.idx_i)) return;
        highlight(true, e.idx_i);
        e.next(EV_SEQ::READY);
        return;
    }
    PB_DEF->PB_SNDF->Stop(P_SND::BONUS_SPIN2_SND);
    e.act_sw = false;
    e.next(EV_SEQ::ACT);
    highlight(false, REEL_COUNT);
}

void t21_event1::Event01Act() {
    EVENTSTR& e = EventStr;
    if (e.dly == 1) {
        PB_DEF->PB_CAM->ShakeCameraSetAll(true, 0.2f, 30);
        flash();
        clip(EV_AVATA_ANI, "t21_ev_avata_move");
        PB_DEF->PB_SNDF->Play(T21SND::EV1_CHAR_MOVE);
        const auto& cells = builder().wild_str;
        for (int i = 0; i < REEL_COUNT; ++i)
            for (int r = 0; r < kRows; ++r) {
                // reelkind keeps the mystery symbol or wild itself, even where reeldim already has
                // the reveal symbol. The overlay therefore shows what is held, and the reveal
                // stays hidden until Event01End.
                const int kind = cells[i][r].reelkind;
                if (kind != games::R_QB && kind != games::R_0W) continue;
                if (engine::SpriteRenderer* s = ev_symbol_spt[size_t(i)][size_t(r)].get()) {
                    s->sprite = PB_DEF->GetSpriteAtlas(std::string(PB_DEF->symbol_name[size_t(kind)]) + "_00");
                    s->object().set_active(true);
                }
                clip(EV_SYMBOL_ANI[size_t(i)][size_t(r)], "t21_ev_symbol_hold");
                play(ev_hold_ptc[size_t(i)][size_t(r)]);
            }
    }
    if (e.dly >= 60) e.next(EV_SEQ::RESULT);
}

void t21_event1::Event01Result() {
    EVENTSTR& e = EventStr;
    ++e.ev1_spin_su;
    // The count is raised first, so with two respins it runs 1, 2 and then 3, which ends the show.
    if (e.ev1_spin_su > kRespins) {
        e.next(EV_SEQ::END);
        return;
    }
    PB_DEF->PB_SNDF->Play(P_SND::BONUS_SPIN2_SND);
    clip(EV_AVATA_ANI, "t21_ev_avata_come");
    e.next(EV_SEQ::READY);
    Event1RespinStartSet();
    // The round starts at reel 0 again. Its cells are all held in this show, so READY finds it
    // stopped and passes it on after ten frames.
    e.idx_i = 0;
    e.act_sw = true;
}

// Sends the reels with an open cell spinning again and then has the builder make the layout they
// will stop on.
void t21_event1::Event1RespinStartSet() {
    EventStr.idx_i = 0;
    const auto& cells = builder().wild_str;
    games::GameMain& m = *G_DEF->MAINFUNC;
    PUB_Symbol_Spin& sym = *PB_DEF->PB_SYM_SPINF;
    for (int i = 0; i < REEL_COUNT; ++i) {
        bool open = false;
        for (int r = 0; r < kRows && !open; ++r) {
            sym.SetSymbolAnimation(i, r, 0);
            open = !cells[i][r].stat;
        }
        REEL_STR& reel = m.reelstr[size_t(i)];
        if (!open) {
            // Marking a fully held reel as stopped makes reel_stopped true for it, so READY and
            // START pass it by.
            reel.stat = 6;
            continue;
        }
        reel.speed = -190;
        reel.al = 1.0f;
        reel.startdly = 0;
        reel.stat = 3;
        reel.stopdly = 60;
        reel.dir = 0;
        reel.stopcnt = 0;
    }
    pub_static::playstr.reelact = GSEQ::REEL_SPIN;
    // This must come after the loop. The builder marks newly landed cells as held, so a reel whose
    // last open cell fills in this respin would otherwise look fully held and never spin.
    if (t21_cbox* b = sibling<t21_cbox>().get()) b->Cbox_RespinCbox(EventStr.ev1_spin_su);
}

bool t21_event1::Event01End() {
    EVENTSTR& e = EventStr;
    if (e.dly == 60) {
        // The reels get their final symbols before the overlays are hidden; in the other order the
        // old symbols would show through first.
        for (int i = 0; i < REEL_COUNT; ++i)
            for (int r = 0; r < kRows; ++r) EventChangeSymbol(i, r);
        EventObjectStatusOff();
        PUB_Sound& snd = *PB_DEF->PB_SNDF;
        if (free_spins()) snd.Play(T21SND::FREESPIN_BGM);
        snd.Stop(T21SND::EV1_BGM);
        snd.Play(T21SND::EV1_CHAR_COME);
    }
    if (e.dly < 120) return false;
    Event01Pay();
    return true;
}

// Fills in the amounts that Compose cleared. At gamelevel 2, a GetJumsu of 800 and an AddJumsu of
// 200 become 1600 and 400.
void t21_event1::Event01Pay() {
    auto& ps = pub_static::playstr;
    const CBOX_STR& c = builder().cbox;
    ps.jumsu = c.GetJumsu * ps.gamelevel;
    ps.addjumsu = c.AddJumsu * ps.gamelevel;
}

// Looks for the slot now showing window row idx_j, since slot and row numbers need not agree, and
// does nothing if none does. Each cell takes its kind from reeldim, but only mystery cells play
// the change effect.
void t21_event1::EventChangeSymbol(int i, int idx_j) {
    PUB_Symbol_Spin& sym = *PB_DEF->PB_SYM_SPINF;
    const int slots = G_DEF->view_symbolsu[size_t(i)];
    for (int j = 0; j < slots; ++j) {
        if (sym.GetSymbolDimLoc(i, j, slots) != idx_j) continue;
        if (builder().wild_str[i][idx_j].reelkind == games::R_QB) {
            sym.SetSymbolAnimation(i, j, 3);
            play(ev_effect_ptc[size_t(i)][size_t(idx_j)]);
        }
        sym.SymbolKindSet(i, j, builder().reeldim[i][idx_j], 0);
        return;
    }
}

// Lets t21_main use the same particles for a reveal outside the show; i is the reel and j the
// window row, not the symbol slot.
void t21_event1::ChangeEffectSet(int i, int j) { play(ev_effect_ptc[size_t(i)][size_t(j)]); }
