/*
 * Plays the lamp preview as a state machine that Action advances one frame at a time. READY dims
 * the reels and brings the frame forward; START, ACT and EVENT_START then run once per lamp, and
 * EXTRA_WIN and FINISH lead back to the normal view. START moves the background centre to the lamp
 * through g05_bgact, while ACT and EVENT_START step g05_event1. YegoStr carries the state, its
 * frame count dly and the current lamp yego_type_idx, which counts from 1.
 */
#include "games/g05/g05_yego.h"

#include <algorithm>
#include <string>

#include "engine/engine.h"
#include "framework/pg_buttoncheck.h"
#include "framework/pub_cam.h"
#include "framework/pub_sound.h"
#include "framework/pub_symbol_spin.h"
#include "games/g05/g05_bgact.h"
#include "games/g05/g05_def.h"
#include "games/g05/g05_event1.h"
#include "session/pub_static.h"

void g05_yego::BeginScript() {
    GamePreview::BeginScript();
    for (int k = 0; k < kLamps; ++k) {
        lamp_obj[size_t(k)] = engine::find("YEGO_LAMP" + std::to_string(k + 1) + "_OBJ");
        if (engine::GameObject* o = lamp_obj[size_t(k)].get()) {
            if (auto a = o->find("MagicLamp_LOD2")) lamp_ani[size_t(k)] = a->get<engine::Animation>();
            if (auto p = o->find("send_ptc")) send_ptc[size_t(k)] = p->get<engine::ParticleSystem>();
        }
    }
    REELFRAME = engine::find("MainFunc/REELFRAME");
    EVENT1_SYMBOL = engine::find("EVENT3D/EVENT1_SYMBOL");
    // Finish brings the frame back to this position, so it has to be read before the preview first
    // moves it.
    if (engine::GameObject* f = REELFRAME.get()) YegoStr.frame_org_pos = f->transform().local_position();
    YegoStr.frame_target_pos = YegoStr.frame_org_pos;
    YegoStr.act_sw = false;
}

void g05_yego::StartSet() {
    YegoStr.start(YEGO_SEQ::READY);
}

bool g05_yego::free_spins() const { return pub_static::playstr.freespinsw; }
g05_event1& g05_yego::event() const { return *G_DEF->as<g05_event1>(); }
g05_bgact& g05_yego::bg() const { return *G_DEF->as<g05_bgact>(); }

void g05_yego::flash(engine::Rgba c) { PB_DEF->PB_CAM->FadeSet(true, 1, c, 0.02f); }

// Writes the current grey level to every slot of the reels, including those outside the window,
// which may scroll into view.
void g05_yego::tint() {
    PUB_Symbol_Spin& sym = *PB_DEF->PB_SYM_SPINF;
    const float g = YegoStr.symbol_color;
    for (int i = 0; i < games::REEL_COUNT; ++i)
        for (int j = 0; j < G_DEF->view_symbolsu[size_t(i)]; ++j) {
            sym.SetSymbolColor(i, j, {g, g, g, 1});
            sym.SymbolBackColorSet(i, j, {g, g, g, 1});
        }
}

// Covers part of the remaining way, 30% at a delta of 0.02, and so doesn't land exactly; put_frame
// does that at the end of a move.
void g05_yego::move_frame() {
    engine::GameObject* f = REELFRAME.get();
    if (!f) return;
    const float k = std::clamp(engine::clock().delta() * 15.0f, 0.0f, 1.0f);
    f->transform().set_local_position(engine::lerp(f->transform().local_position(), YegoStr.frame_target_pos, k));
}

// Gives the reel frame and the event symbols the same local position. move_frame shifts the reel
// frame alone, so the event symbols follow only here.
void g05_yego::put_frame(engine::Vec3 p) {
    if (engine::GameObject* f = REELFRAME.get()) f->transform().set_local_position(p);
    if (engine::GameObject* e = EVENT1_SYMBOL.get()) e->transform().set_local_position(p);
}

// In the base game this is one of three different symbols; in free spins the builder sets all
// three kinds to R_0W.
int g05_yego::lamp_symbol() const {
    const CBOX_STR& c = G_DEF->CBOXF->cbox;
    switch (YegoStr.yego_type_idx) {
    case 1: return c.evsymbol_kind1;
    case 2: return c.evsymbol_kind2;
    default: return c.evsymbol_kind3;
    }
}

void g05_yego::Action() {
    if (!YegoStr.act_sw) return;
    switch (YegoStr.seq) {
    case YEGO_SEQ::READY: Ready(); break;
    case YEGO_SEQ::START: Start(); break;
    case YEGO_SEQ::ACT: Act(); break;
    case YEGO_SEQ::EVENT_START: EventStart(); break;
    case YEGO_SEQ::EXTRA_WIN: AddWin(); break;
    case YEGO_SEQ::FINISH: Finish(); break;
    default:
        // No other state is entered; should one be, the preview ends rather
        // than hold the reels.
        YegoStr.seq = YEGO_SEQ::END;
        YegoStr.act_sw = false;
        G_DEF->CBOXF->cbox.yegonum = 0;
        break;
    }
}

void g05_yego::Ready() {
    const int d = ++YegoStr.dly;
    // The one-time set-up falls on frame 60; dimming and movement begin in that same frame and run
    // until frame 90.
    if (d == 60) {
        PB_DEF->PB_SNDF->Play(G05SND::YEGO_START_SND);
        YegoStr.symbol_color = 1;
        YegoStr.yego_type_idx = 1;
        YegoStr.event_type = free_spins() ? 1 : 0;
        flash(free_spins() ? engine::Rgba{1, 0, 1, 1} : engine::Rgba{0, 0, 1, 1});
        YegoStr.frame_target_pos = kFrameForward;
    }
    if (d >= 60) {
        move_frame();
        if (YegoStr.symbol_color > kDim) YegoStr.symbol_color = std::max(kDim, YegoStr.symbol_color - kColorStep);
        tint();
    }
    if (d >= 90) {
        if (!free_spins()) PB_DEF->PB_SNDF->Play(G05SND::EV_BGM);
        put_frame(YegoStr.frame_target_pos);
        YegoStr.next(YEGO_SEQ::START);
    }
}

void g05_yego::Start() {
    const int d = ++YegoStr.dly;
    if (d == 30) {
        if (free_spins()) {
            // Free spins play a single lamp, the one numbered by yegonum; the clamp keeps it a
            // valid index into the lamp arrays.
            YegoStr.yego_type_idx = std::clamp(G_DEF->CBOXF->cbox.yegonum, 1, kLamps);
        } else if (YegoStr.yego_type_idx >= 2) {
            PB_DEF->PB_SNDF->Play(G05SND::YEGO_START_SND);
            flash(YegoStr.yego_type_idx == 2 ? engine::Rgba{0, 1, 0, 1} : engine::Rgba{1, 0.922f, 0.016f, 1});
        }
        const size_t k = size_t(YegoStr.yego_type_idx - 1);
        engine::GameObject* target = lamp_ani[k] ? &lamp_ani[k]->object() : lamp_obj[k].get();
        const engine::Vec3 p = target ? target->transform().position() : bg().target_pos;
        bg().CamMoveSet(true, p.x, p.y, p.z);
    }
    // The frame test must come first: before frame 30 the centre still stands on the previous
    // lamp's target, and CamMoveEnd would report an arrival too early.
    if (d >= 30 && bg().CamMoveEnd()) {
        PB_DEF->PB_SNDF->Play(G05SND::EV_LAMP_START_SND);
        if (engine::Animation* a = lamp_ani[size_t(YegoStr.yego_type_idx - 1)].get()) a->play("g05_yego_lamp_jump");
        YegoStr.next(YEGO_SEQ::ACT);
    }
}

void g05_yego::Act() {
    const int d = ++YegoStr.dly;
    if (d < 60) return;
    // Once per turn only, since SetEventStart puts the centre symbols back at their start and a
    // repeat would keep them from rising.
    if (d == 60) {
        const size_t k = size_t(YegoStr.yego_type_idx - 1);
        event().SetEventStart(YegoStr.event_type, lamp_symbol(), YegoStr.yego_type_idx);
        if (engine::ParticleSystem* p = send_ptc[k].get()) p->play();
        if (engine::Animation* a = lamp_ani[k].get()) a->play("g05_yego_lamp_send");
        PB_DEF->PB_SNDF->Play(G05SND::EV_SYMBOL_COME_SND);
        PB_DEF->PB_CAM->ShakeCameraSet(2, true, 0.2f, 15);
    }
    if (event().ComeSymbolAct()) {
        YegoStr.next(YEGO_SEQ::EVENT_START);
    }
}

void g05_yego::EventStart() {
    if (++YegoStr.dly < 60) return;
    if (!event().EventAction()) return;
    // Unlike next(), the direct change of seq below comes with no step restart, so the frame count
    // is cleared by hand.
    YegoStr.dly = 0;
    ++YegoStr.yego_type_idx;
    // With yegonum 3 the base game returns to START for lamps 2 and 3, then leaves with the index
    // at 4. That is past the lamp arrays until Ready sets it to 1 again.
    YegoStr.seq = YegoStr.yego_type_idx <= G_DEF->CBOXF->cbox.yegonum ? YEGO_SEQ::START : YEGO_SEQ::EXTRA_WIN;
}

void g05_yego::AddWin() {
    if (++YegoStr.dly <= 60) return;
    YegoStr.next(YEGO_SEQ::FINISH);
    if (!free_spins()) PB_DEF->PB_SNDF->Stop(G05SND::EV_BGM);
}

void g05_yego::Finish() {
    const int d = ++YegoStr.dly;
    if (d == 30) {
        PB_DEF->PB_SNDF->Play(G05SND::YEGO_START_SND);
        flash({1, 1, 1, 1});
        G_DEF->MAINFUNC->ChangeEventSymbol();
        YegoStr.frame_target_pos = YegoStr.frame_org_pos;
        bg().CamMoveSet(false, 0, 0, 0);
    }
    move_frame();
    if (d >= 60) {
        // Tested before the step, so full brightness is shown for one frame and the preview ends
        // on the next.
        if (YegoStr.symbol_color >= 1) {
            YegoStr.seq = YEGO_SEQ::END;
            // This is what g05_main::WildEventStep waits for.
            YegoStr.act_sw = false;
            G_DEF->CBOXF->cbox.yegonum = 0;
            if (pub_static::playstr.addjumsu <= 0) PB_DEF->P_BUTTONF->Button_stop->interactable = true;
            // Spreads the stops from left to right: reel 0 gets no extra delay, reel 1 gets 10,
            // reel 2 gets 20.
            for (int i = 0; i < games::REEL_COUNT; ++i) G_DEF->MAINFUNC->reelstr[size_t(i)].stopdly += 10 * i;
            YegoStr.symbol_color = 1;
            // Removes what move_frame left over and takes the event symbols back as well.
            put_frame(YegoStr.frame_org_pos);
        } else {
            YegoStr.symbol_color = std::min(1.0f, YegoStr.symbol_color + kColorStep);
        }
        tint();
    }
}
