#pragma once
// Game g17's background: the black fade in front of it, the base-game and
// free-spin pictures, the light, and the centre's slow drift between
// z 0.5 and -0.5.
#include "engine/components.h"
#include "engine/vec.h"
#include "games/common/module_frame.h"

class g17_bgact : public games::GameBgact {
public:
    ENGINE_CLASS(g17_bgact);
    // The drift's speed (units a second).
    static constexpr float kDriftSpeed = 0.1f;

    engine::Vec3 target_pos{0, 0, 0.5f};
    engine::Ref<engine::GameObject> BG_CENTER_OBJ;
    engine::Ref<engine::Light> bg_light_obj;
    engine::Ref<engine::SpriteRenderer> background_spt;

    void BeginScript() override;
    void FrameUpdate() override;
    void BgKindSet(int kind) override;
};
