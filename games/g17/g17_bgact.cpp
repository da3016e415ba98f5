/*
 * Binds the background's scene objects, starts on the base-game picture with fog off, then runs
 * the fade and the centre's drift on each update. Scene objects are tested before use, so a
 * missing one only skips its own part.
 */
#include "games/g17/g17_bgact.h"

#include "engine/engine.h"
#include "games/common/show_helpers.h"

void g17_bgact::BeginScript() {
    GameBgact::BeginScript();
    BG_CENTER_OBJ = engine::find("CENTER_OBJ");
    bg_light_obj = games::shows::comp<engine::Light>("bg_Directional_light");
    if (engine::Light* l = bg_light_obj.get()) bg_light = l->object().ref();
    background_spt = games::shows::comp<engine::SpriteRenderer>("BG_/background_spt");
    if (engine::Scene* s = engine::scenes().current()) {
        s->fog.mode = engine::Fog::Mode::Linear;
        s->fog.color = {0, 0.4117647f, 0.36862746f, 0.5f};
        s->fog.start = 0;
        s->fog.end = 100;
        s->fog.density = 0;
        s->fog.enabled = false;
    }
    // Comes after background_spt is bound, because BgKindSet puts the picture on that sprite and
    // skips it while unbound.
    BgKindSet(0);
    if (auto cam = engine::find("BGCamera"))
        if (auto f = cam->find("fade_spt")) fadewhite_spt = f->get<engine::SpriteRenderer>();
    if (engine::SpriteRenderer* f = fadewhite_spt.get()) f->object().set_active(false);
    target_pos = {0, 0, 0.5f};
}

void g17_bgact::FrameUpdate() {
    // Runs ahead of the centre's null test, so a scene without the centre object still fades.
    BackFadeAct();
    engine::GameObject* c = BG_CENTER_OBJ.get();
    if (!c) return;
    engine::Transform& t = c->transform();
    // The step lands exactly on the target, so the turn always comes.
    if (t.local_position() == target_pos)
        target_pos = target_pos * -1.0f;
    else
        t.set_local_position(engine::move_towards(t.local_position(), target_pos, kDriftSpeed * games::shows::dt()));
}

void g17_bgact::BgKindSet(int kind) {
    GameBgact::BgKindSet(kind);
    if (engine::SpriteRenderer* b = background_spt.get()) b->sprite = PB_DEF->GetSpriteAtlas(kind != 0 ? "bg_free" : "bg_normal");
}

