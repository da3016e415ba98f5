/*
 * Looks up the background's scene objects at start, then on each frame runs the fade and steps the
 * centre object toward target_pos. On arrival target_pos swaps to the other end of the drift, so
 * that one field holds the whole state of the motion. Picture and light changes come in through
 * the two setters.
 */
#include "games/g18/g18_bgact.h"

#include "engine/engine.h"
#include "games/common/show_helpers.h"
#include "session/pub_static.h"

void g18_bgact::BeginScript() {
    GameBgact::BeginScript();
    BG_CENTER_OBJ = engine::find("CENTER_OBJ");
    BG_LIGHT_GROUP_OBJ = engine::find("BG_LIGHT_GROUP");
    background_spt = games::shows::comp<engine::SpriteRenderer>("BG_/background_spt");
    if (engine::Scene* s = engine::scenes().current()) {
        s->fog.mode = engine::Fog::Mode::Linear;
        s->fog.color = {1, 0.7647059f, 0.88235295f, 1};
        s->fog.start = 12;
        s->fog.end = 330;
        s->fog.density = 0;
        s->fog.enabled = false;
    }
    // Needs background_spt already found, since the normal picture is written through it.
    BgKindSet(0);
    fadewhite_spt = games::shows::comp<engine::SpriteRenderer>("BGCamera/fade_spt");
    if (engine::SpriteRenderer* f = fadewhite_spt.get()) f->object().set_active(false);
    target_pos = kDriftHigh;
}

void g18_bgact::FrameUpdate() {
    BackFadeAct();
    engine::GameObject* c = BG_CENTER_OBJ.get();
    if (!c) return;
    engine::Transform& t = c->transform();
    // The step lands exactly on the target, so the turn always comes.
    if (t.local_position() == target_pos) {
        // The ends lie about 0.78 apart, so at 0.1 units a second one leg lasts nearly eight
        // seconds.
        const bool was_high = games::shows::arrived(target_pos, kDriftHigh);
        target_pos = was_high ? kDriftLow : kDriftHigh;
        target_pos.x = 0;
    } else {
        t.set_local_position(engine::move_towards(t.local_position(), target_pos, kDriftSpeed * games::shows::dt()));
    }
}

void g18_bgact::BgKindSet(int kind) {
    GameBgact::BgKindSet(kind);
    if (engine::SpriteRenderer* b = background_spt.get()) b->sprite = PB_DEF->GetSpriteAtlas(kind != 0 ? "bg_free" : "bg_normal");
}

void g18_bgact::BgLightOnOff(bool sw) {
    engine::GameObject* g = BG_LIGHT_GROUP_OBJ.get();
    if (!g || g->active_self() == sw) return;
    // In free spins, a request to light an inactive group leaves it off.
    g->set_active(sw && !pub_static::playstr.freespinsw);
}
