/*
 * Switches the backdrop between the normal and the free-spin look and slowly turns the body that
 * belongs to the visible one. BeginScript must run first to find the scene objects; BgKindSet then
 * picks the look, and FrameUpdate goes by which look's root object is active, not by a stored
 * kind.
 */
#include "games/g11/g11_bgact.h"

#include "engine/engine.h"

namespace {

void show(engine::GameObject* o, bool on) {
    if (o) o->set_active(on);
}

}  // namespace

void g11_bgact::BeginScript() {
    GameBgact::BeginScript();
    if (engine::Ref<engine::GameObject> l = engine::find("bg_Directional_light")) bg_light_obj = l->get<engine::Light>();
    BG_NORMAL_OBJ = engine::find("BACKGROUND_NORMAL");
    if (BG_NORMAL_OBJ) BG_EARTH_OBJ = BG_NORMAL_OBJ->find("EARTH_OBJ");
    BG_FREE_OBJ = engine::find("BACKGROUND_FREE");
    if (BG_FREE_OBJ) BG_SUN_OBJ = BG_FREE_OBJ->find("SUN_OBJ");
    const char* comets[2] = {"bg_commet_n_ptc", "bg_commet_f_ptc"};
    for (size_t k = 0; k < 2; ++k)
        if (engine::Ref<engine::GameObject> c = engine::find(comets[k])) {
            bg_commet_ptc[k] = c->get<engine::ParticleSystem>();
            // Both comet systems start hidden; the BgKindSet(0) below turns the normal one back
            // on.
            c->set_active(false);
        }
    if (engine::Scene* s = engine::scenes().current()) {
        // The fog's look; whether it is on stays as the scene has it.
        s->fog.mode = engine::Fog::Mode::Linear;
        s->fog.color = {0, 0.4117647f, 0.36862746f, 0.5f};
        s->fog.start = 0;
        s->fog.end = 100;
        s->fog.density = 0;
    }
    zoomsw = false;
    // Has to follow the lookups above, since it switches the objects through the references they
    // fill.
    BgKindSet(0);
    if (engine::Ref<engine::GameObject> cam = engine::find("BGCamera"))
        if (engine::Ref<engine::GameObject> f = cam->find("fade_spt")) fadewhite_spt = f->get<engine::SpriteRenderer>();
    if (engine::SpriteRenderer* f = fadewhite_spt.get()) f->object().set_active(false);
}

void g11_bgact::BgKindSet(int kind) {
    GameBgact::BgKindSet(kind);
    // Any kind other than 0 gives the free-spin look.
    const bool free = kind != 0;
    show(BG_FREE_OBJ.get(), free);
    show(BG_NORMAL_OBJ.get(), !free);
    if (engine::ParticleSystem* p = bg_commet_ptc[1].get()) p->object().set_active(free);
    if (engine::ParticleSystem* p = bg_commet_ptc[0].get()) p->object().set_active(!free);
}

void g11_bgact::BgLightOnOff(bool sw) {
    if (engine::Light* l = bg_light_obj.get())
        if (l->object().active_self() != sw) l->object().set_active(sw);
}

void g11_bgact::FrameUpdate() {
    BackFadeAct();
    if (BG_NORMAL_OBJ && BG_NORMAL_OBJ->active_self()) {
        // At 0.1 degrees a frame a full turn takes 3600 frames; the hidden look's body stands
        // still.
        if (engine::GameObject* e = BG_EARTH_OBJ.get()) e->transform().rotate({0, kEarthTurn, 0});
    } else if (BG_FREE_OBJ && BG_FREE_OBJ->active_self()) {
        if (engine::GameObject* s = BG_SUN_OBJ.get()) s->transform().rotate({0, kSunTurn, 0});
    }
}
