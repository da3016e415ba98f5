/*
 * Binds the background's scene objects once and then switches them between the normal and
 * free-spin looks. BgKindSet sets the light, the particles and the hearts' starting pose, and
 * records the look in BgStr.free_sw, which FrameUpdate reads to choose the turning axes. Objects
 * missing from the scene are skipped.
 */
#include "games/g09/g09_bgact.h"

#include "engine/engine.h"

void g09_bgact::BeginScript() {
    GameBgact::BeginScript();
    BG_CENTER_OBJ = engine::find("CENTER_OBJ");
    if (engine::Ref<engine::GameObject> l = engine::find("bg_Directional_light")) bg_light_obj = l->get<engine::Light>();
    BG_HEART_OBJ = {engine::find("BG_HEART0"), engine::find("BG_HEART1")};
    if (engine::Scene* s = engine::scenes().current()) {
        // The linear fog is fully set up but left disabled, so these values show nothing until
        // something enables it.
        s->fog.mode = engine::Fog::Mode::Linear;
        s->fog.color = {0, 105.0f / 255, 94.0f / 255, 0.5f};
        s->fog.start = 0;
        s->fog.end = 100;
        s->fog.enabled = false;
    }
    if (engine::Ref<engine::GameObject> cam = engine::find("BG_CAMERA_OBJ/BGCamera"))
        if (engine::Ref<engine::GameObject> f = cam->find("fade_spt")) fadewhite_spt = f->get<engine::SpriteRenderer>();
    BackFadeSet(false, 0, 0);
    if (engine::Ref<engine::GameObject> p = engine::find("bg_normal_ptc")) bg_normal_ptc = p->get<engine::ParticleSystem>();
    if (engine::Ref<engine::GameObject> p = engine::find("bg_free_ptc")) bg_free_ptc = p->get<engine::ParticleSystem>();
    // This comes last because it works on the light, particles and hearts bound above.
    BgKindSet(0);
}

void g09_bgact::BgKindSet(int kind) {
    const bool free = kind != 0;
    BgStr.free_sw = free;
    if (engine::Light* l = bg_light_obj.get()) l->color = free ? engine::Rgba{1, 145.0f / 255, 0, 1} : engine::Rgba{0, 1, 0, 1};
    engine::ParticleSystem* on = (free ? bg_free_ptc : bg_normal_ptc).get();
    engine::ParticleSystem* off = (free ? bg_normal_ptc : bg_free_ptc).get();
    if (off) off->stop();
    if (on) on->play();
    // The looks turn the hearts about different axes, so the old turn is cleared before the new
    // one adds up.
    for (const auto& h : BG_HEART_OBJ)
        if (h) h->transform().set_local_rotation({});
}

void g09_bgact::FrameUpdate() {
    BackFadeAct();
    engine::GameObject* a = BG_HEART_OBJ[0].get();
    engine::GameObject* b = BG_HEART_OBJ[1].get();
    if (BgStr.free_sw) {
        if (a) a->transform().rotate_axis({0, 0, 1}, 0.2f);
        if (b) b->transform().rotate_axis({0, 0, 1}, 0.2f);
    } else {
        if (a) a->transform().rotate_axis({0, 1, 0}, 0.2f);
        if (b) b->transform().rotate_axis({1, 0, 0}, 0.2f);
    }
}
