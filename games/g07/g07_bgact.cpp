/*
 * Binds the background's scene objects once, then keeps the camera moving. BeginScript sets the
 * look of kind 0 and restarts the sway, and FrameUpdate steps the fade before it looks for the
 * camera, so the fade runs even when no camera was found.
 */
#include "games/g07/g07_bgact.h"

#include "engine/engine.h"
#include "games/common/show_helpers.h"

void g07_bgact::BeginScript() {
    GameBgact::BeginScript();
    if (auto l = engine::find("bg_Directional_light")) bg_light_obj = l->get<engine::Light>();
    BG_camera_obj = engine::find("BG_CAMERA_OBJ/BGCamera");
    if (auto b = engine::find("BG_/background_spt")) {
        background_spt = b->get<engine::SpriteRenderer>();
        b->transform().set_local_position({0, 0, 6.7f});
    }
    if (engine::Scene* s = engine::scenes().current()) {
        s->fog.mode = engine::Fog::Mode::Linear;
        // The range is written while the fog is off, so it shows only once fog is enabled.
        s->fog.start = 20;
        s->fog.end = 200;
        s->fog.density = 0;
        s->fog.enabled = false;
    }
    BgKindSet(0);
    Move = MOVESTR{};
    if (BG_camera_obj)
        if (auto f = BG_camera_obj->find("fade_spt")) fadewhite_spt = f->get<engine::SpriteRenderer>();
    BackFadeSet(false, 0, 0);
}

void g07_bgact::BgKindSet(int kind) {
    const bool free = kind != 0;
    BgStr.free_sw = free;
    if (engine::Light* l = bg_light_obj.get()) {
        l->intensity = free ? 0.5f : 1.5f;
        // Only the normal look switches the light object on; the free look changes its intensity
        // and leaves it on or off.
        if (!free) l->object().set_active(true);
    }
    if (engine::SpriteRenderer* s = background_spt.get()) s->sprite = PB_DEF->GetSpriteAtlas(free ? "bg_free" : "bg_normal");
}

void g07_bgact::BgLightOnOff(bool sw) {
    if (engine::Light* l = bg_light_obj.get())
        if (l->object().active_self() != sw) l->object().set_active(sw);
}

void g07_bgact::FrameUpdate() {
    BackFadeAct();
    engine::GameObject* cam = BG_camera_obj.get();
    if (!cam) return;
    engine::Transform& t = cam->transform();
    const engine::Vec3 target = Move.dir == 0 ? Move.pos1 : Move.pos2;
    // At 0.1 units a second the 2 units take about 20 seconds each way.
    t.set_local_position(engine::move_towards(t.local_position(), target, Move.move_speed * games::shows::dt()));
    if (games::shows::arrived(t.local_position(), target)) Move.dir = Move.dir == 0 ? 1 : 0;
}
