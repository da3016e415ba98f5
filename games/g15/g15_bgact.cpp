/*
 * Binds the background's scene objects once in BeginScript, sets up linear fog and remembers the
 * scene's own fog colour for BgKindSet to restore. After that FrameUpdate runs the fade and moves
 * the wave each frame.
 */
#include "games/g15/g15_bgact.h"

#include "engine/engine.h"
#include "games/common/show_helpers.h"

void g15_bgact::BeginScript() {
    GameBgact::BeginScript();
    using games::shows::comp;
    BG_CAM = comp<engine::Camera>("BG_CAMERA_OBJ/BGCamera");
    bg_light_obj = comp<engine::Light>("bg_Directional_light");
    if (engine::Light* l = bg_light_obj.get()) bg_light = l->object().ref();
    BG_WAVE_OBJ = engine::find("BACKGROUND/BG_WAVE");
    if (engine::Scene* s = engine::scenes().current()) {
        s->fog.mode = engine::Fog::Mode::Linear;
        s->fog.start = 0;
        s->fog.end = 230;
        s->fog.density = 0;
        s->fog.enabled = true;
        // This has to be read before BgKindSet(0) below, which writes org_color back to the fog
        // and the camera.
        Wave.org_color = s->fog.color;
    }
    bg_fish_ptc = engine::find("BG_fish_ptc");
    games::shows::show(bg_fish_ptc, true);
    bg_Jellyfish_btc = engine::find("BG_Jellyfish_btc");
    games::shows::show(bg_Jellyfish_btc, false);
    BgKindSet(0);
    fadewhite_spt = comp<engine::SpriteRenderer>("BGCamera/fade_spt");
    games::shows::show(fadewhite_spt, false);
    // The target keeps the wave's own y and z, so it drifts along x only.
    if (engine::GameObject* w = BG_WAVE_OBJ.get()) {
        const engine::Vec3 p = w->transform().local_position();
        Wave.move_pos = {8, p.y, p.z};
    }
}

void g15_bgact::BgKindSet(int kind) {
    BgStr.free_sw = kind != 0;
    const engine::Rgba c = kind != 0 ? engine::Rgba{0, 0, 0, 1} : Wave.org_color;
    if (engine::Scene* s = engine::scenes().current()) s->fog.color = c;
    if (engine::Camera* cam = BG_CAM.get()) cam->background = c;
}

void g15_bgact::FrameUpdate() {
    BackFadeAct();
    engine::GameObject* w = BG_WAVE_OBJ.get();
    if (!w) return;
    if (games::shows::arrived(w->transform().local_position(), Wave.move_pos)) {
        // The exact compare works because x is only ever set to 8 or -8. The frame that turns the
        // target round does not move the wave.
        Wave.move_pos.x = Wave.move_pos.x != 8 ? 8 : -8;
        return;
    }
    games::shows::walk(*w, Wave.move_pos, 1);
}
