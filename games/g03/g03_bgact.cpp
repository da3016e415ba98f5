/*
 * Looks up the light, camera, fade sprite and two backdrops once and keeps references; the later
 * methods work through these and skip what was not found. BgKindSet repaints the whole look in one
 * call, while FrameUpdate advances the fade and then the camera's yaw. SetBgCamCenter only changes
 * the state they share, so the camera turns at the next FrameUpdate.
 */
#include "games/g03/g03_bgact.h"

#include "engine/engine.h"

void g03_bgact::BeginScript() {
    GameBgact::BeginScript();
    if (engine::Ref<engine::GameObject> l = engine::find("bg_Directional_light")) bg_light_obj = l->get<engine::Light>();
    if (engine::Ref<engine::GameObject> cam = engine::find("BGCamera")) {
        BGCAM = cam->get<engine::Camera>();
        if (engine::Ref<engine::GameObject> f = cam->find("fade_spt")) fadewhite_spt = f->get<engine::SpriteRenderer>();
    }
    BACK_NORMAL_OBJ = engine::find("BACK_NORMAL_OBJ");
    BACK_FREE_OBJ = engine::find("BACK_FREE_OBJ");
    if (engine::Scene* s = engine::scenes().current()) {
        s->fog.mode = engine::Fog::Mode::Linear;
        s->fog.start = 5;
        s->fog.end = 25;
        s->fog.density = 0;
        s->fog.enabled = true;
    }
    // Has to follow the lookups above, since it paints through those references.
    BgKindSet(0);
    ang = 0;
    ang_dir = 0;
    event_sw = false;
    BackFadeSet(false, 0, 0);
}

void g03_bgact::BgKindSet(int kind) {
    // Any kind other than 0 takes the free-spin look.
    const bool free = kind != 0;
    BgStr.free_sw = free;
    if (engine::Light* l = bg_light_obj.get()) {
        l->intensity = 1.5f;
        l->color = free ? engine::Rgba{1, 0.549f, 0.235f, 1} : engine::Rgba{1, 0.973f, 0.808f, 1};
    }
    if (engine::Scene* s = engine::scenes().current())
        s->fog.color = free ? engine::Rgba{0.42f, 0.23f, 0.10f, 1} : engine::Rgba{0.27f, 0.33f, 0.22f, 1};
    if (engine::GameObject* o = BACK_NORMAL_OBJ.get()) o->set_active(!free);
    if (engine::GameObject* o = BACK_FREE_OBJ.get()) o->set_active(free);
    if (engine::Camera* c = BGCAM.get())
        c->background = free ? engine::Rgba{0.44f, 0.25f, 0.12f, 1} : engine::Rgba{0.30f, 0.37f, 0.24f, 1};
}

void g03_bgact::BgLightOnOff(bool sw) {
    if (engine::Light* l = bg_light_obj.get())
        if (l->object().active_self() != sw) l->object().set_active(sw);
}

void g03_bgact::SetBgCamCenter(bool sw) {
    ang = 0;
    event_sw = sw;
}

void g03_bgact::FrameUpdate() {
    BackFadeAct();
    if (!event_sw) {
        if (ang_dir == 1) {
            ang += 0.01f;
            if (ang >= 5) ang_dir = 0;
        } else {
            // ang_dir starts at 0, so the first swing runs down to -5 in about 500 frames; each
            // full swing after it takes about 1000.
            ang -= 0.01f;
            if (ang <= -5) ang_dir = 1;
        }
    }
    if (engine::Camera* c = BGCAM.get()) c->object().transform().set_local_euler({10, ang, 0});
}
