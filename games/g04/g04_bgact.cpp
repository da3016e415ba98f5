/*
 * Finds the background's objects once in BeginScript, then switches their look on request and
 * moves the centre a little each frame. Lookups may come back empty, so each use checks its
 * reference first. BgSendEventStat shares event_sw with FrameUpdate, which is how the grey look
 * holds the swing.
 */
#include "games/g04/g04_bgact.h"

#include "engine/engine.h"

void g04_bgact::BeginScript() {
    GameBgact::BeginScript();
    BG_CENTER_OBJ = engine::find("CENTER_OBJ");
    if (engine::Ref<engine::GameObject> l = engine::find("bg_Directional_light")) bg_light_obj = l->get<engine::Light>();
    if (engine::Ref<engine::GameObject> bg = engine::find("BG_")) {
        if (auto n = bg->find("bg_normal_spt")) bg_spt[0] = n->get<engine::SpriteRenderer>();
        if (auto f = bg->find("bg_free_spt")) bg_spt[1] = f->get<engine::SpriteRenderer>();
    }
    if (engine::Ref<engine::GameObject> cam = engine::find("BGCamera"))
        if (auto f = cam->find("fade_spt")) fadewhite_spt = f->get<engine::SpriteRenderer>();
    if (engine::Scene* s = engine::scenes().current()) {
        s->fog.mode = engine::Fog::Mode::Linear;
        s->fog.color = {1, 225.0f / 255.0f, 128.0f / 255.0f, 0.5f};
        s->fog.start = 20;
        s->fog.end = 200;
        s->fog.enabled = false;
    }
    BgKindSet(0);
    // Must come before BgSendEventStat, which writes event_sw into this state.
    Swing = SWINGSTR{};
    BgSendEventStat(false);
    BackFadeSet(false, 0, 0);
}

void g04_bgact::BgKindSet(int kind) {
    BgStr.free_sw = kind != 0;
    if (engine::Light* l = bg_light_obj.get()) {
        l->color = kind == 0 ? engine::Rgba{1, 237.0f / 255.0f, 204.0f / 255.0f, 1} : engine::Rgba{1, 163.0f / 255.0f, 0, 1};
        l->intensity = 1;
    }
    // Kind 0 shows sprite 0 alone; any other kind, 2 for example, shows sprite 1 alone.
    for (size_t k = 0; k < bg_spt.size(); ++k)
        if (engine::SpriteRenderer* s = bg_spt[k].get()) s->object().set_active((kind == 0) == (k == 0));
}

void g04_bgact::BgLightOnOff(bool sw) {
    if (engine::Light* l = bg_light_obj.get())
        if (l->object().active_self() != sw) l->object().set_active(sw);
}

void g04_bgact::BgSendEventStat(bool sw) {
    Swing.event_sw = sw;
    const engine::Rgba c = sw ? engine::Rgba{0.25f, 0.25f, 0.25f, 1} : engine::Rgba{1, 1, 1, 1};
    for (auto& s : bg_spt)
        if (engine::SpriteRenderer* r = s.get()) r->color = c;
}

void g04_bgact::FrameUpdate() {
    BackFadeAct();
    // The fade has already been stepped, so it goes on during an event. The angle is kept, and the
    // swing resumes where it paused.
    if (Swing.event_sw) return;
    if (Swing.move_dir == 0) {
        // At 0.025 degrees per frame, centre to limit takes about 600 frames and limit to limit
        // about 1200.
        Swing.move_ang += kSwingStep;
        if (Swing.move_ang >= kSwingLimit) Swing.move_dir = 1;
    } else {
        Swing.move_ang -= kSwingStep;
        if (Swing.move_ang <= -kSwingLimit) Swing.move_dir = 0;
    }
    if (engine::GameObject* o = BG_CENTER_OBJ.get()) o->transform().set_local_euler({0, Swing.move_ang, 0});
}
