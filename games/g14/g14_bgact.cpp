/*
 * Binds the background's scene objects once, then drives the fade and the centre object's swing
 * every frame. The swing's angle and direction live in Swing, which an event or preview can take
 * hold of through its switch. Each scene object is tested before use, so a scene without one
 * merely loses that effect.
 */
#include "games/g14/g14_bgact.h"

#include "engine/engine.h"

void g14_bgact::BeginScript() {
    GameBgact::BeginScript();
    BG_CENTER_OBJ = engine::find("CENTER_OBJ");
    if (auto l = engine::find("bg_Directional_light")) bg_light_obj = l->get<engine::Light>();
    if (engine::Light* l = bg_light_obj.get()) bg_light = l->object().ref();
    BG_CANDLE_POINT_LIGHT = engine::find("BG_CANDLE_POINT_LIGHT");
    if (engine::Scene* s = engine::scenes().current()) s->fog.enabled = false;
    BgLightStat(true);
    if (engine::Light* l = bg_light_obj.get()) l->color = kNormalLight;
    if (auto cam = engine::find("BGCamera"))
        if (auto f = cam->find("fade_spt")) fadewhite_spt = f->get<engine::SpriteRenderer>();
    if (engine::SpriteRenderer* f = fadewhite_spt.get()) f->object().set_active(false);
}

void g14_bgact::FrameUpdate() {
    BackFadeAct();
    SWINGSTR& s = Swing;
    if (s.event_sw) {
        // Unwinds a degree a frame and stops exactly at 0: 15 takes 15 frames, 0.4 goes to 0 at
        // once.
        if (s.move_ang > 0) s.move_ang = s.move_ang - 1 > 0 ? s.move_ang - 1 : 0;
        s.move_dir = 0;
    } else if (s.move_dir == 0) {
        s.move_ang += 0.01f;
        // At 0.01 degree a frame, one way takes about 1500 frames.
        if (s.move_ang >= 15) s.move_dir = 1;
    } else {
        s.move_ang -= 0.01f;
        if (s.move_ang <= 0) s.move_dir = 0;
    }
    if (engine::GameObject* c = BG_CENTER_OBJ.get()) c->transform().set_local_euler({s.move_ang, 0, 0});
}

void g14_bgact::BgKindSet(int kind) {
    GameBgact::BgKindSet(kind);
    if (engine::Light* l = bg_light_obj.get()) l->color = kind != 0 ? kFreeLight : kNormalLight;
}

void g14_bgact::BgLightStat(bool sw) {
    Swing.light_sw = sw;
    if (engine::GameObject* c = BG_CANDLE_POINT_LIGHT.get()) c->set_active(!sw);
}
