/*
 * Binds the background's scene objects once, then turns the centre a little each frame and
 * switches rain and backdrop by kind. FrameUpdate also steps the base class's fade, which other
 * classes start through BackFadeSet.
 */
#include "games/g16/g16_bgact.h"

#include "engine/engine.h"
#include "games/common/show_helpers.h"

void g16_bgact::BeginScript() {
    GameBgact::BeginScript();
    BG_CENTER_OBJ = engine::find("CENTER_OBJ");
    bg_light_obj = games::shows::comp<engine::Light>("bg_Directional_light");
    if (engine::Light* l = bg_light_obj.get()) bg_light = l->object().ref();
    bg_rain_ptc = games::shows::comp<engine::ParticleSystem>("BG_rain_ptc");
    background_spt = games::shows::comp<engine::SpriteRenderer>("BG_/background_spt");
    if (engine::Scene* s = engine::scenes().current()) {
        s->fog.mode = engine::Fog::Mode::Linear;
        s->fog.color = {0, 0.6392157f, 0.6117647f, 1};
        s->fog.start = 50;
        s->fog.end = 90;
        s->fog.density = 0;
        // The linear fog is given its colour and range but stays off; nothing in this class turns
        // it on.
        s->fog.enabled = false;
    }
    Sway = {};
    // This must follow the lookups above, since it uses the rain and backdrop references they
    // fill.
    BgKindSet(0);
    if (auto cam = engine::find("BGCamera"))
        if (auto f = cam->find("fade_spt")) fadewhite_spt = f->get<engine::SpriteRenderer>();
    if (engine::SpriteRenderer* f = fadewhite_spt.get()) f->object().set_active(false);
}

void g16_bgact::FrameUpdate() {
    BackFadeAct();
    SWAYSTR& s = Sway;
    // The angle reverses at each bound: 0.7 / 0.002 is about 350 frames from the middle to one
    // side, and about 700 from side to side.
    if (s.move_dir == 0) {
        s.move_ang += kSwayStep;
        if (s.move_ang >= kSwayBound) s.move_dir = 1;
    } else {
        s.move_ang -= kSwayStep;
        if (s.move_ang <= -kSwayBound) s.move_dir = 0;
    }
    if (engine::GameObject* c = BG_CENTER_OBJ.get()) c->transform().set_local_euler({0, s.move_ang, 0});
}

void g16_bgact::BgKindSet(int kind) {
    GameBgact::BgKindSet(kind);
    games::shows::play(bg_rain_ptc, kind != 0);
    if (engine::SpriteRenderer* b = background_spt.get()) b->sprite = PB_DEF->GetSpriteAtlas(kind != 0 ? "bg_free" : "bg_normal");
}

