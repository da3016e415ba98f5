/*
 * Runs the preview as a short step sequence that FrameUpdate advances while act_sw is on. StartSet
 * stores the kind and starts at READY, which waits for the last reel; START then shows the result
 * once and drops act_sw. Apart from those steps, FrameUpdate turns the meteor and grows it back to
 * full size after a success has shrunk it.
 */
#include "games/g11/g11_yego.h"

#include <cstdio>

#include "engine/engine.h"
#include "framework/pub_cam.h"
#include "framework/pub_sound.h"
#include "games/g11/g11_def.h"

void g11_yego::BeginScript() {
    GamePreview::BeginScript();
    // Objects not found leave their references empty; the uses below test them first and skip that
    // part.
    if (engine::Ref<engine::GameObject> root = engine::find("YEGO_ICON_OBJ")) {
        if (auto p = root->find("yego_efx_fail_ptc")) yego_efx_fail_ptc = p->get<engine::ParticleSystem>();
        if (auto p = root->find("yego_efx_success_ptc")) yego_efx_success_ptc = p->get<engine::ParticleSystem>();
        yego_meteor_obj = root->find("yego_meteor_obj");
        if (auto s = root->find("yego_icon_spt")) yego_icon_spt = s->get<engine::SpriteRenderer>();
    }
    Reset();
}

void g11_yego::StartSet(int kind) {
    YegoStr.start(YEGO_SEQ::READY);
    YegoStr.kind = kind;
}

void g11_yego::Reset() {
    if (engine::GameObject* m = yego_meteor_obj.get()) m->set_active(true);
    if (engine::SpriteRenderer* s = yego_icon_spt.get()) s->object().set_active(false);
}

void g11_yego::Action() {
    switch (YegoStr.seq) {
    case YEGO_SEQ::READY: {
        // Until the last reel lands (its landing clip starts).
        const auto& reel4 = G_DEF->MAINFUNC->reelstr[games::REEL_COUNT - 1];
        // START runs on the next frame, as one call of Action handles one step.
        if (reel4.stat >= 5) {
            YegoStr.next(YEGO_SEQ::START);
        }
        break;
    }
    case YEGO_SEQ::START: {
        PUB_Sound& snd = *PB_DEF->PB_SNDF;
        if (YegoStr.kind != 0) {
            snd.Play(G11SND::EV_AL_SUCCESS_SND);
            if (engine::GameObject* m = yego_meteor_obj.get()) {
                m->set_active(false);
                // FrameUpdate skips a hidden meteor, so it stays at zero size until Reset shows it
                // and then grows in view.
                m->transform().set_local_scale({0, 0, 0});
            }
            PB_DEF->PB_CAM->ShakeCameraSet(1, true, 0.05f, 10);
            if (engine::ParticleSystem* p = yego_efx_success_ptc.get()) p->play();
            if (engine::SpriteRenderer* s = yego_icon_spt.get()) {
                char name[24];
                // Kind 3 gives "center_eye03".
                std::snprintf(name, sizeof name, "center_eye%02d", YegoStr.kind);
                s->sprite = PB_DEF->GetSpriteAtlas(name);
                s->object().set_active(true);
            }
        } else {
            snd.Play(G11SND::EV_AL_FAIL_SND);
            if (engine::ParticleSystem* p = yego_efx_fail_ptc.get()) p->play();
        }
        YegoStr.act_sw = false;
        YegoStr.seq = YEGO_SEQ::END;
        break;
    }
    default:
        // A step this preview does not run ends it.
        YegoStr.act_sw = false;
        YegoStr.seq = YEGO_SEQ::END;
        break;
    }
}

void g11_yego::FrameUpdate() {
    if (YegoStr.act_sw) Action();
    engine::GameObject* m = yego_meteor_obj.get();
    if (!m || !m->active_self()) return;
    engine::Transform& t = m->transform();
    const bool waiting = YegoStr.act_sw && YegoStr.seq == YEGO_SEQ::READY;
    t.rotate({waiting ? kSpinTurn : kIdleTurn, 0, 0});
    const engine::Vec3 s = t.local_scale();
    if (s.x < 1) {
        // Ten steps of 0.1 reach the full size.
        float n = s.x + kGrow;
        // Float sums of 0.1 may miss 1 slightly; the margin makes the tenth step land on exactly
        // 1, which ends the growth.
        if (n > 1.0f - 1e-4f) n = 1.0f;
        t.set_local_scale({n, n, n});
    }
}
