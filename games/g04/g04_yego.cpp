/*
 * Runs the preview as a step sequence that FrameUpdate advances while act_sw is set. READY dims
 * the reels, START brings in the train, EVENT_START passes each frame to g04_event1 until its show
 * ends, and END puts the scene back and lets the reels stop. The builder's yegonum tells an event
 * preview from a teaser, which goes from START straight to END. The event show moves the train
 * through the public methods here, along the direction START has set.
 */
#include "games/g04/g04_yego.h"

#include "engine/engine.h"
#include "framework/pg_buttoncheck.h"
#include "framework/pub_cam.h"
#include "framework/pub_sound.h"
#include "framework/pub_symbol_spin.h"
#include "games/g04/g04_bgact.h"
#include "games/g04/g04_def.h"
#include "games/g04/g04_event1.h"

namespace {
constexpr engine::Rgba kWhite{1, 1, 1, 1};
constexpr engine::Rgba kDim{0.3f, 0.3f, 0.3f, 1};
}  // namespace

void g04_yego::BeginScript() {
    GamePreview::BeginScript();
    if (engine::Ref<engine::GameObject> m = engine::find("MainFunc")) REELFRAME = m->find("REELFRAME");
    if (engine::Ref<engine::GameObject> ev = engine::find("EVENT3D")) {
        EVENT1_SYMBOL = ev->find("EVENT1_SYMBOL");
        EV_TRAIN_OBJ = ev->find("EV_TRAIN_OBJ");
        EV_RAIL_OBJ = ev->find("EV_RAIL_GROUP");
        if (EV_TRAIN_OBJ) {
            EV_TRAIN_WAGON_OBJ[0] = EV_TRAIN_OBJ->find("WAGON_TYPE01");
            EV_TRAIN_WAGON_OBJ[1] = EV_TRAIN_OBJ->find("WAGON_TYPE02");
        }
    }
    // Taken before the frame is ever lifted, since END steers it back to exactly this point.
    if (REELFRAME) YegoStr.frame_org_pos = REELFRAME->transform().local_position();
    Reset();
}

void g04_yego::Reset() {
    for (auto* o : {&EV_TRAIN_OBJ, &EV_RAIL_OBJ, &EV_TRAIN_WAGON_OBJ[0], &EV_TRAIN_WAGON_OBJ[1]})
        if (engine::GameObject* g = o->get()) g->set_active(false);
    YegoStr.ev1_start_pos = {12, -2.75f, 12};
    // YegoTranPosEv2 overwrites this with the x of the reel it is given, so Reset restores it.
    YegoStr.ev2_start_pos = {-3.5f, -9, 14};
}

void g04_yego::StartSet() {
    YegoStr.start(YEGO_SEQ::READY);
    // END hides the train but not its wagons, so the one shown by an earlier event must be
    // switched off before START shows another.
    for (auto& w : EV_TRAIN_WAGON_OBJ)
        if (engine::GameObject* g = w.get()) g->set_active(false);
}

int g04_yego::kind() const { return G_DEF->CBOXF->cbox.event1kind; }
g04_event1& g04_yego::event() const { return *G_DEF->as<g04_event1>(); }
g04_bgact& g04_yego::bg() const { return *G_DEF->as<g04_bgact>(); }

// Colours every reel, reel 0 included, and sets sub-object 0 by whether the face is wild. END
// calls it with white to undo the dimming.
void g04_yego::tint_reels(engine::Rgba c) {
    PUB_Symbol_Spin& sym = *PB_DEF->PB_SYM_SPINF;
    for (int i = 0; i < games::REEL_COUNT; ++i)
        for (int j = 0; j < G_DEF->view_symbolsu[size_t(i)]; ++j) {
            sym.SetSymbolColor(i, j, c);
            sym.SymbolBackColorSet(i, j, c);
            sym.SetSymbolSubObject(i, j, 0, sym.GetSymbolKind(i, j) == games::R_0W ? 1 : 0, false);
        }
}

// The speed is a distance per call, not per second: with kind 1's direction of (-1, 0, 0), a speed
// of 0.05 shifts the train 0.05 to the left each frame.
void g04_yego::YegoTrainMove(float speed) {
    if (engine::GameObject* t = EV_TRAIN_OBJ.get())
        t->transform().set_local_position(t->transform().local_position() + YegoStr.train_add_pos * speed);
}

// Without a train this gives 0, which lies right of all the drop points, so a caller waiting for a
// drop must ask HasTrain first or it would wait for ever.
float g04_yego::YegoTrainPosX() const {
    const engine::GameObject* t = EV_TRAIN_OBJ.get();
    return t ? t->transform().local_position().x : 0.0f;
}

void g04_yego::YegoTranPosEv2(float x) {
    YegoStr.ev2_start_pos = {x, -9, 14};
    if (engine::GameObject* t = EV_TRAIN_OBJ.get()) t->transform().set_local_position(YegoStr.ev2_start_pos);
}

// The reel frame moves at its speed and lands exactly on its point; the
// drop start follows it.
void g04_yego::move_frame(engine::Vec3 to) {
    engine::GameObject* f = REELFRAME.get();
    if (!f) return;
    // Scaled by frame time, unlike the train: a frame of 0.02 seconds moves the reel frame 0.2
    // units.
    const float step = engine::clock().delta() * kFrameSpeed;
    f->transform().set_local_position(engine::move_towards(f->transform().local_position(), to, step));
    if (engine::GameObject* s = EVENT1_SYMBOL.get()) s->transform().set_local_position(f->transform().local_position());
}

// The exact comparison works because move_towards ends on its target without passing it. A missing
// rail counts as arrived, so the preview cannot hang on it.
bool g04_yego::rail_at_target() const {
    const engine::GameObject* r = EV_RAIL_OBJ.get();
    return !r || r->transform().local_position() == YegoStr.ev_rail_target_pos;
}

void g04_yego::Action() {
    YEGOSTR& y = YegoStr;
    PUB_Cam& cam = *PB_DEF->PB_CAM;
    // Read once at the top, because END clears yegonum but its clean-up belongs to the preview
    // that was running.
    const bool event_preview = G_DEF->CBOXF->cbox.yegonum > 1;
    switch (y.seq) {
    case YEGO_SEQ::READY:
        y.dly += 1;
        if (y.dly == 1) {
            cam.FadeSet(true, 1, kWhite, 0.05f);
            bg().BgSendEventStat(true);
            tint_reels(kDim);
            play(G04SND::EV_YEGO_START_SND);
        }
        if (y.dly >= kFlashFrames) {
            play(G04SND::EV_YEGO_START_SND);
            cam.ShakeCameraSet(1, true, 0.1f, 40);
            YegoStr.next(YEGO_SEQ::START);
        }
        break;
    case YEGO_SEQ::START: {
        y.dly += 1;
        // The train is placed on the first frame only; doing it again would throw it back to its
        // start.
        if (y.dly == 1 && event_preview) {
            engine::GameObject* t = EV_TRAIN_OBJ.get();
            if (kind() == 2) {
                if (t) {
                    t->set_active(true);
                    t->transform().set_local_position(y.ev2_start_pos);
                    t->transform().set_local_euler({0, 90, -90});
                }
                y.train_add_pos = {0, 1, 0};
                if (engine::GameObject* w = EV_TRAIN_WAGON_OBJ[1].get()) w->set_active(true);
            } else {
                if (t) {
                    t->set_active(true);
                    t->transform().set_local_position(y.ev1_start_pos);
                    t->transform().set_local_euler({0, 0, 0});
                }
                y.train_add_pos = {-1, 0, 0};
                if (engine::GameObject* w = EV_TRAIN_WAGON_OBJ[0].get()) w->set_active(true);
                y.ev_rail_start_pos = {13, -3, 12};
                y.ev_rail_target_pos = {-3, -3, 12};
                if (engine::GameObject* r = EV_RAIL_OBJ.get()) {
                    r->set_active(true);
                    r->transform().set_local_position(y.ev_rail_start_pos);
                }
            }
        }
        if (y.dly < kApproachFrames) break;
        // The teaser waits out the approach time without a train, then ends.
        if (!event_preview) {
            YegoStr.next(YEGO_SEQ::END);
            break;
        }
        if (kind() == 1) {
            if (y.dly == kApproachFrames) {
                play(G04SND::EV_START_SND);
                play(G04SND::EV_TRAIN_MOVE_SND);
            }
            if (engine::GameObject* r = EV_RAIL_OBJ.get())
                r->transform().set_local_position(
                    engine::move_towards(r->transform().local_position(), y.ev_rail_target_pos, kRailStep));
            if (REELFRAME) move_frame({REELFRAME->transform().local_position().x, kFrameUpY, kFrameUpZ});
            // The rail covers 16 units at 0.3 a frame, so starting on frame 120 it arrives on
            // frame 173. Normally kEventFrom, at 180, decides when the show starts.
            if (y.dly >= kEventFrom && rail_at_target()) {
                // Turns the target round once the rail has arrived, so END can use the same move
                // and the same test to take it back out.
                y.ev_rail_target_pos = y.ev_rail_start_pos;
                event().EventStartSet();
                YegoStr.next(YEGO_SEQ::EVENT_START);
            }
        } else if (y.dly >= kEventFrom) {
            event().EventStartSet();
            YegoStr.next(YEGO_SEQ::EVENT_START);
        }
        break;
    }
    case YEGO_SEQ::EVENT_START:
        if (event().EventAction()) YegoStr.next(YEGO_SEQ::END);
        break;
    case YEGO_SEQ::END:
        // Zero marks the retreat phase, which lasts until both the reel frame and the rail are
        // back; the rail's 16 units take about 0.8 seconds. Setting dly to 1 lets the closing part
        // run once, on the next frame.
        if (y.dly == 0) {
            if (event_preview && kind() == 1) {
                move_frame(y.frame_org_pos);
                if (engine::GameObject* r = EV_RAIL_OBJ.get())
                    r->transform().set_local_position(engine::move_towards(
                        r->transform().local_position(), y.ev_rail_target_pos, engine::clock().delta() * kRailBackSpeed));
                YegoTrainMove(0.2f);
                const bool home = !REELFRAME || REELFRAME->transform().local_position() == y.frame_org_pos;
                if (home && rail_at_target()) y.dly = 1;
            } else {
                y.dly = 1;
            }
            break;
        }
        if (event_preview) PB_DEF->PB_SNDF->Stop(G04SND::EV_TRAIN_MOVE_SND);
        cam.FadeSet(true, 1, kWhite, 0.05f);
        play(P_SND::WHITE_SND);
        tint_reels(kWhite);
        // Adds 0, 10, 20 and so on to the stop delays from left to right, so the reels stop one
        // after another.
        for (int i = 0; i < games::REEL_COUNT; ++i) G_DEF->MAINFUNC->reelstr[size_t(i)].stopdly += 10 * i;
        PB_DEF->P_BUTTONF->Button_stop->interactable = true;
        G_DEF->CBOXF->cbox.yegonum = 0;
        // FrameUpdate stops calling Action from here on, so everything the preview changed has to
        // be put back within this same frame.
        y.act_sw = false;
        y.dly = 0;
        bg().BgSendEventStat(false);
        if (engine::GameObject* t = EV_TRAIN_OBJ.get()) t->set_active(false);
        if (engine::GameObject* r = EV_RAIL_OBJ.get()) r->set_active(false);
        break;
    default:
        break;
    }
}
