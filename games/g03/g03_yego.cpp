/*
 * Plays the preview as a step machine: FrameUpdate calls Action while act_sw is set, Action
 * switches on YegoStr.seq, and dly counts frames within a step. BeginScript records the resting
 * positions that StartSet puts back before a run. Form 1 goes from READY straight to FINISH, form
 * 3 passes through START and ACT into the event show, and form 2 plays the runs first and enters
 * the show only if the compsognathus attacks. Once EventAction reports the show over, EXTRA_WIN
 * and FINISH lead out to the release of the reels.
 */
#include "games/g03/g03_yego.h"

#include <algorithm>
#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "framework/pg_buttoncheck.h"
#include "framework/pub_bonus_efx.h"
#include "framework/pub_cam.h"
#include "framework/pub_sound.h"
#include "framework/pub_symbol_spin.h"
#include "games/g03/g03_bgact.h"
#include "games/g03/g03_def.h"
#include "games/g03/g03_event1.h"
#include "session/pub_static.h"

namespace {

constexpr engine::Rgba kWhite{1, 1, 1, 1};

}  // namespace

void g03_yego::BeginScript() {
    GamePreview::BeginScript();
    REELFRAME = engine::find("REELFRAME");
    if (REELFRAME) YegoStr.mainreel_org_pos = REELFRAME->transform().local_position();
    YEGO_GROUP = engine::find("BACKGROUND/YEGO_GROUP");
    if (YEGO_GROUP) {
        YegoStr.yego_group_org_pos = YEGO_GROUP->transform().local_position();
        YEGO_GROUP->set_active(false);
    }
    if (auto d = engine::find("YEGO_DINO_OBJ/yego_dino_compsognathus")) {
        yego_dino_compsognathus = d->get<engine::Animation>();
        YegoStr.yego_dino_org_pos = d->transform().local_position();
        d->set_active(false);
    }
    if (auto p = engine::find("YEGO_DINO_OBJ/yego_dino_attack_ptc")) yego_dino_attack_ptc = p->get<engine::ParticleSystem>();
    YegoStr.act_sw = false;
    YegoStr.mainreel_target_pos = YegoStr.mainreel_org_pos;
}

engine::GameObject* g03_yego::dino() const {
    engine::Animation* a = yego_dino_compsognathus.get();
    return a ? &a->object() : nullptr;
}

g03_bgact* g03_yego::bg() const { return G_DEF->as<g03_bgact>().get(); }
g03_event1* g03_yego::event() const { return G_DEF->as<g03_event1>().get(); }

// Position and target are reset together; with an old target left in place, the next glide would
// pull the reel window away again.
void g03_yego::StartSet() {
    YegoStr.start(YEGO_SEQ::READY);
    YegoStr.run = 0;
    YegoStr.first_reel_start_sw = false;
    if (engine::GameObject* g = YEGO_GROUP.get()) g->transform().set_local_position(YegoStr.yego_group_org_pos);
    if (engine::GameObject* f = REELFRAME.get()) f->transform().set_local_position(YegoStr.mainreel_org_pos);
    YegoStr.mainreel_target_pos = YegoStr.mainreel_org_pos;
}

void g03_yego::FrameUpdate() {
    if (YegoStr.act_sw) Action();
}

// Only stores the target; the window moves when MainReelUpDownAct is called, once per frame. With
// down false the coordinates are ignored and the resting position is used.
void g03_yego::MainReelUpDownSet(bool down, float x, float y, float z) {
    YegoStr.mainreel_target_pos = down ? engine::Vec3{x, y, z} : YegoStr.mainreel_org_pos;
}

bool g03_yego::MainReelUpDownAct() { return games::glide_reel_frame(REELFRAME.get(), YegoStr.mainreel_target_pos); }

// Clearing run here gives a run in the new step its full frame allowance.
void g03_yego::next(int seq) {
    YegoStr.next(seq);
    YegoStr.run = 0;
}

// A run that has not reached its mark after kCrossingBound frames is taken
// as arrived, so the reels are never held for ever.
bool g03_yego::ran_out(const char* what) {
    // The count rises before the test: from run = 0, 1199 calls return false and the 1200th
    // returns true.
    if (++YegoStr.run < kCrossingBound) return false;
    engine::log_debug(std::string("g03 preview: ") + what + " did not reach its mark in " +
                      std::to_string(kCrossingBound) + " frames; the preview goes on");
    return true;
}

// g is a grey level: 0.3 dims the reel, 1 restores it, and alpha stays 1. Symbol and back are
// coloured together over the reel's visible rows.
void g03_yego::tint(int reel, float g) {
    PUB_Symbol_Spin& sym = *PB_DEF->PB_SYM_SPINF;
    for (int j = 0; j < G_DEF->view_symbolsu[size_t(reel)]; ++j) {
        sym.SetSymbolColor(reel, j, {g, g, g, 1});
        sym.SymbolBackColorSet(reel, j, {g, g, g, 1});
    }
}

void g03_yego::tint_all(float g) {
    for (int i = 0; i < games::REEL_COUNT; ++i) tint(i, g);
}

void g03_yego::Action() {
    YEGOSTR& y = YegoStr;
    CBOX_STR& c = G_DEF->CBOXF->cbox;
    const int form = c.yegonum;
    const bool free = pub_static::playstr.freespinsw;
    engine::GameObject* compy = dino();
    switch (y.seq) {
    case YEGO_SEQ::READY:
        ++y.dly;
        if (y.dly == 30) {
            PB_DEF->PB_CAM->ShakeCameraSet(2, true, 0.1f, 60);
            play(G03SND::EV_TYRANNO_CRY_SND);
        }
        if (y.dly != 120) break;
        // Form 1 leaves before the flash, the camera change and the dimming, so FINISH has none of
        // these to undo for it.
        if (form == 1) {
            next(YEGO_SEQ::FINISH);
            break;
        }
        if (form == 3) y.mainreel_target_pos = y.mainreel_org_pos;
        if (form == 2) {
            if (engine::GameObject* g = YEGO_GROUP.get()) g->set_active(true);
            play(G03SND::EV_MINI_DINO_MOVE_SND);
        }
        PB_DEF->PB_CAM->FadeSet(true, 1, kWhite, 0.1f);
        play(G03SND::YEGO_START_SND);
        if (g03_bgact* b = bg()) b->SetBgCamCenter(true);
        tint_all(0.3f);
        next(YEGO_SEQ::START);
        // Only the height changes; x and z stay at rest, so the window slides straight down.
        if (form == 2) y.mainreel_target_pos = {y.mainreel_org_pos.x, -3.1f, y.mainreel_org_pos.z};
        break;
    case YEGO_SEQ::START:
        if (form != 2) {
            next(YEGO_SEQ::ACT);
            break;
        }
        // The compsognathus's active flag tells the two runs of this step apart: while it is
        // hidden or missing the group runs, and once it is shown it is the one that moves.
        if (!compy || !compy->active_self()) {
            engine::GameObject* g = YEGO_GROUP.get();
            if (g) g->transform().translate({0, 0, 0.1f});
            if (!g || g->transform().local_position().x <= -25 || ran_out("the small-dinosaur group")) {
                if (g) g->set_active(false);
                // The second run stays in the same step, so next() is not called and run must be
                // cleared by hand; otherwise the compsognathus would inherit the frames the group
                // used up.
                y.run = 0;
                if (c.event1sw && c.event1kind == 1 && compy) {
                    compy->transform().set_local_position(y.yego_dino_org_pos);
                    // The -90 degree yaw makes the forward steps below carry it towards smaller x,
                    // where its mark at -0.6 lies.
                    compy->transform().set_local_euler({0, -90, 0});
                    yego_dino_compsognathus->cross_fade("run_fast", 0.25f);
                    compy->set_active(true);
                } else {
                    next(YEGO_SEQ::FINISH);
                }
                stop(G03SND::EV_MINI_DINO_MOVE_SND);
                y.mainreel_target_pos = y.mainreel_org_pos;
            }
        } else {
            compy->transform().translate({0, 0, 0.04f});
            if (compy->transform().local_position().x <= -0.6f || ran_out("the compsognathus")) {
                yego_dino_compsognathus->cross_fade("attack_01", 0.25f);
                next(YEGO_SEQ::ACT);
            }
        }
        MainReelUpDownAct();
        break;
    case YEGO_SEQ::ACT:
        if (form == 3) {
            // The step changes before the show is prepared, and EventAction is first called on a
            // later frame, so the show is set up by then.
            next(YEGO_SEQ::EVENT_START);
            if (g03_event1* e = event()) e->EventStartSet(2);
            break;
        }
        ++y.dly;
        if (y.dly == 40) {
            play(G03SND::EV_MINI_HIT_SND);
            play(P_SND::BONUS_SPIN1_SND);
            // In free spins the event music is neither started here nor stopped in FINISH.
            if (!free) play(G03SND::EV_BGM);
            PB_DEF->PB_BNS_EFXF->Free2SymbolEffectSet(true, 0, 0);
            PB_DEF->PB_CAM->ShakeCameraSet(1, true, 0.1f, 15);
            PB_DEF->PB_CAM->ShakeCameraSet(2, true, 0.1f, 15);
            // From here g03_main::SpinFace overrides the face of reel 0. The flag stays set until
            // the next StartSet.
            y.first_reel_start_sw = true;
            if (engine::ParticleSystem* p = yego_dino_attack_ptc.get()) {
                engine::Transform& t = p->object().transform();
                engine::Vec3 at = t.local_position();
                at.x = -1.94f;
                t.set_local_position(at);
                p->play();
            }
            // Reel 0 alone returns to full brightness; the others stay at 0.3 until FINISH.
            tint(0, 1);
        }
        if (y.dly == 100 && compy) yego_dino_compsognathus->cross_fade("run_fast", 0.25f);
        // From x = -0.6 at 0.1 per frame, the 48th step reaches -5.4 and hides it, at about frame
        // 147. If its run was cut short by the frame limit it starts further back, and the hide at
        // frame 280 covers what is left.
        if (y.dly >= 100 && compy && compy->active_self()) {
            engine::Vec3 at = compy->transform().local_position();
            at.x -= 0.1f;
            compy->transform().set_local_position(at);
            if (at.x <= -5.36f) compy->set_active(false);
        }
        if (y.dly == 280) {
            // Clears the countdown of reel 0 only, so it can stop alone, 60 frames before the show
            // is prepared.
            G_DEF->MAINFUNC->reelstr[0].stopdly = 0;
            play(G03SND::EV_FIRST_REEL_STOP_SND);
            stop(P_SND::BONUS_SPIN1_SND);
            PB_DEF->PB_BNS_EFXF->Free2SymbolEffectSet(false, 0, 0);
            if (compy) compy->set_active(false);
            if (g03_event1* e = event())
                for (int r = 0; r < 3; ++r) e->EventSymbolPtcPlay(0, r);
        }
        if (y.dly == 340) {
            next(YEGO_SEQ::EVENT_START);
            if (g03_event1* e = event()) e->EventStartSet(1);
        }
        break;
    case YEGO_SEQ::EVENT_START: {
        g03_event1* e = event();
        // A missing event object counts as a finished show, so the preview moves on instead of
        // waiting in this step.
        if (!e || e->EventAction()) next(YEGO_SEQ::EXTRA_WIN);
        break;
    }
    case YEGO_SEQ::EXTRA_WIN:
        if (++y.dly > 60) next(YEGO_SEQ::FINISH);
        break;
    case YEGO_SEQ::FINISH:
        ++y.dly;
        // Continues the glide back to rest; the steps between START and FINISH do not move the
        // window.
        if (form > 1) MainReelUpDownAct();
        if (y.dly == 30 && (form == 2 || form == 3)) {
            if (g03_bgact* b = bg()) b->SetBgCamCenter(false);
            PB_DEF->PB_CAM->FadeSet(true, 1, kWhite, 0.02f);
            play(G03SND::YEGO_START_SND);
            if (!free) stop(G03SND::EV_BGM);
            tint_all(1);
        }
        if (y.dly >= 60) {
            next(YEGO_SEQ::END);
            y.act_sw = false;
            c.yegonum = 0;
            PB_DEF->P_BUTTONF->Button_stop->interactable = true;
            auto& reels = G_DEF->MAINFUNC->reelstr;
            // Adds to what is left of each countdown: reel 0 gets 0, reel 1 gets 10, reel 2 gets
            // 20, which spaces the stops from left to right.
            for (int i = 0; i < games::REEL_COUNT; ++i) reels[size_t(i)].stopdly += 10 * i;
        }
        break;
    default:
        // A preview that is not in one of its steps ends at once, so the
        // reels are never held.
        y.act_sw = false;
        c.yegonum = 0;
        break;
    }
}
