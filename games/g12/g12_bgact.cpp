/*
 * Binds the background's scene objects, sets up the scene's fog and swaps a single backdrop sprite
 * between three looks. BeginScript must find the sprite before it calls BgKindSet(0), or the
 * normal look would not be applied. Both look setters go through backdrop, which does nothing
 * without a sprite.
 */
#include "games/g12/g12_bgact.h"

#include "engine/engine.h"

void g12_bgact::BeginScript() {
    GameBgact::BeginScript();
    if (auto l = engine::find("bg_Directional_light")) bg_light_obj = l->get<engine::Light>();
    if (engine::Light* l = bg_light_obj.get()) bg_light = l->object().ref();
    BGCamera_obj = engine::find("BGCamera");
    if (engine::Scene* s = engine::scenes().current()) {
        s->fog.mode = engine::Fog::Mode::Linear;
        s->fog.color = {0.1764706f, 0.5568628f, 1, 1};
        s->fog.start = 10;
        s->fog.end = 100;
        s->fog.density = 0;
        s->fog.enabled = false;
    }
    if (auto b = engine::find("BG_/background_spt")) {
        BackGround_spt = b->get<engine::SpriteRenderer>();
        b->transform().set_local_position({0, 0, 6.7f});
    }
    BgKindSet(0);
    if (BGCamera_obj)
        if (auto f = BGCamera_obj->find("fade_spt")) fadewhite_spt = f->get<engine::SpriteRenderer>();
    if (engine::SpriteRenderer* f = fadewhite_spt.get()) f->object().set_active(false);
}

void g12_bgact::backdrop(const char* name) {
    if (engine::SpriteRenderer* s = BackGround_spt.get()) s->sprite = PB_DEF->GetSpriteAtlas(name);
}

void g12_bgact::BgKindSet(int kind) {
    Look.move_dir = 0;
    // Zero is the normal look; any other kind counts as free spins.
    BgStr.free_sw = kind != 0;
    Look.target_pos = kind != 0 ? engine::Vec3{0, 6, -20} : engine::Vec3{0, 4, -60};
    backdrop(kind != 0 ? "bg_free" : "bg_normal");
}

// Changes the sprite alone; free_sw stays as BgKindSet left it.
void g12_bgact::BgEventSet(bool sw) { backdrop(sw ? "bg_normal_ev" : "bg_normal"); }

