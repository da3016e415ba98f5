/*
 * Runs the preview as a chain of frame-counted steps that holds the reels until it ends. StartSet
 * enters READY, FrameUpdate calls Action once a frame while act_sw is on, and end() closes the
 * chain from FINISH or from an unknown step. The cbox's yegonum is the grade that picks the path:
 * 1 goes from READY straight to FINISH, a higher one passes through the spear stages and the spear
 * event. A free spin skips the stages and starts the event from READY.
 */
#include "games/g12/g12_yego.h"

#include <string>

#include "engine/engine.h"
#include "framework/pg_buttoncheck.h"
#include "framework/pub_cam.h"
#include "framework/pub_sound.h"
#include "framework/pub_symbol_spin.h"
#include "games/g12/g12_bgact.h"
#include "games/g12/g12_def.h"
#include "games/g12/g12_event1.h"
#include "session/pub_static.h"

namespace {

// Compared with a squared length, so the frame counts as home within 0.00001 units.
constexpr float kArrived = 1e-10f;
constexpr float kFrameSpeed = 10.0f;
constexpr engine::Rgba kGrey{0.2f, 0.2f, 0.2f, 1};
constexpr engine::Rgba kWhite{1, 1, 1, 1};
constexpr const char* kStages[] = {"g12_yego1", "g12_yego2", "g12_yego3", "g12_yego4"};

}  // namespace

void g12_yego::BeginScript() {
    GamePreview::BeginScript();
    REELFRAME = engine::find("REELFRAME");
    // The scene position is taken as home before any step moves the frame; ACT and FINISH return
    // to it.
    if (REELFRAME) YegoStr.frame_org_pos = REELFRAME->transform().local_position();
    YegoStr.target_pos = YegoStr.frame_org_pos;
    if (auto s = engine::find("BG_/YEGO_SPEAR_ANI")) YEGO_SPEAR_ANI = s->get<engine::Animation>();
    if (engine::Animation* a = YEGO_SPEAR_ANI.get()) {
        a->set_enabled(false);
        for (const char* clip : kStages) a->set_speed(clip, 0.5f);
    }
}

void g12_yego::StartSet() {
    YegoStr.start(YEGO_SEQ::READY);
}

void g12_yego::FrameUpdate() {
    if (YegoStr.act_sw) Action();
}

g12_bgact* g12_yego::bg() const { return G_DEF->as<g12_bgact>().get(); }
g12_event1* g12_yego::event() const { return G_DEF->as<g12_event1>().get(); }

void g12_yego::flash() const { PB_DEF->PB_CAM->FadeSet(true, 1, {0, 1, 1, 1}, 0.02f); }

void g12_yego::tint_all(engine::Rgba c) const {
    PUB_Symbol_Spin& sym = *PB_DEF->PB_SYM_SPINF;
    for (int i = 0; i < games::REEL_COUNT; ++i)
        for (int j = 0; j < G_DEF->view_symbolsu[size_t(i)]; ++j) {
            sym.SetSymbolColor(i, j, c);
            sym.SymbolBackColorSet(i, j, c);
        }
}

bool g12_yego::move_frame(engine::Vec3 to) const {
    // A missing frame counts as arrived, so FINISH still reaches end() without it.
    engine::GameObject* f = REELFRAME.get();
    if (!f) return true;
    engine::Transform& t = f->transform();
    t.set_local_position(engine::move_towards(t.local_position(), to, kFrameSpeed * engine::clock().delta()));
    return (t.local_position() - to).sqr_length() < kArrived;
}

void g12_yego::end() {
    YegoStr.next(YEGO_SEQ::END);
    YegoStr.act_sw = false;
    G_DEF->CBOXF->cbox.yegonum = 0;
    PB_DEF->P_BUTTONF->Button_stop->interactable = true;
    // Staggers the stops: reel 0 gets no extra delay, reel 1 gets 10 and reel 2 gets 20 on top of
    // its stopdly.
    for (int i = 0; i < games::REEL_COUNT; ++i) G_DEF->MAINFUNC->reelstr[size_t(i)].stopdly += 10 * i;
}

void g12_yego::Action() {
    YEGOSTR& y = YegoStr;
    const bool free = pub_static::playstr.freespinsw;
    const int grade = G_DEF->CBOXF->cbox.yegonum;
    ++y.dly;
    switch (y.seq) {
    case YEGO_SEQ::READY:
        if (y.dly == 1) {
            flash();
            play(G12SND::EV_END_SND);
            y.target_pos = y.frame_org_pos;
            if (!free) y.target_pos.y = -3;
            tint_all(kGrey);
            y.num_cnt = 2;
        }
        move_frame(y.target_pos);
        if (free && y.dly == 30) {
            YegoStr.next(YEGO_SEQ::EVENT_START);
            if (g12_event1* e = event()) e->SetEventStart();
        } else if (y.dly >= 120) {
            if (grade == 1) {
                play(G12SND::EV_MISS_SND);
                YegoStr.next(YEGO_SEQ::FINISH);
            } else {
                play(G12SND::EV_START_SND);
                flash();
                if (g12_bgact* b = bg()) b->BgEventSet(true);
                YegoStr.next(YEGO_SEQ::START);
            }
        }
        break;
    case YEGO_SEQ::START:
        // A spear stage at frame 180 and every 178 frames after, until the
        // grade is reached.
        if (y.dly < 180) break;
        // num_cnt starts at 2, and the count goes back to 2 after a stage, which leaves 178 frames
        // to the next test. Grade 4 plays stage 3 at frame 180, stage 4 at 358 and goes to ACT at
        // 536; grade 2 goes there at 180 with no stage.
        if (y.num_cnt >= grade) {
            YegoStr.next(YEGO_SEQ::ACT);
            break;
        }
        ++y.num_cnt;
        play(G12SND::EV_START_SND);
        flash();
        if (y.num_cnt >= 4) play(G12SND::EV_HOLE_COME_SND);
        if (engine::Animation* a = YEGO_SPEAR_ANI.get()) {
            a->set_enabled(true);
            if (y.num_cnt >= 3 && y.num_cnt <= 6) a->play(kStages[y.num_cnt - 3]);
        }
        y.dly = 2;
        break;
    case YEGO_SEQ::ACT:
        if (y.dly >= 30) move_frame(y.frame_org_pos);
        if (y.dly >= 120) {
            YegoStr.next(YEGO_SEQ::EVENT_START);
            if (g12_event1* e = event()) e->SetEventStart();
        }
        break;
    case YEGO_SEQ::EVENT_START: {
        g12_event1* e = event();
        // EventAction is called once a frame until it returns true; a missing event counts as
        // finished, so the reels are not held for ever.
        if (!e || e->EventAction()) YegoStr.next(YEGO_SEQ::FINISH);
        break;
    }
    case YEGO_SEQ::FINISH:
        if (y.dly == 1) {
            flash();
            if (!free) {
                if (g12_bgact* b = bg()) b->BgEventSet(false);
                if (grade > 1) play(G12SND::EV_END_SND);
            }
            tint_all(kWhite);
            // The frame was never lowered in a free spin, so there is no way back to wait for.
            if (free) {
                end();
                break;
            }
        }
        if (move_frame(y.frame_org_pos)) end();
        break;
    default:
        // No step of this number: the reels are released.
        end();
        break;
    }
}
