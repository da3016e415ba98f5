#pragma once
// Game g18's background: the black fade in front of it, its normal and
// free-spin pictures, its light group (on only outside free spins), its fog
// (off), and the slow drift of its centre between (0, 0.3, 0.5) and
// (0, -0.05, -0.2).
#include "engine/components.h"
#include "engine/vec.h"
#include "games/common/module_frame.h"

class g18_bgact : public games::GameBgact {
public:
    ENGINE_CLASS(g18_bgact);
    // The drift's speed (units a second) and its two ends.
    static constexpr float kDriftSpeed = 0.1f;
    static constexpr engine::Vec3 kDriftHigh{0, 0.3f, 0.5f};
    static constexpr engine::Vec3 kDriftLow{0, -0.05f, -0.2f};

    engine::Vec3 target_pos = kDriftHigh;
    engine::Ref<engine::GameObject> BG_CENTER_OBJ;
    engine::Ref<engine::GameObject> BG_LIGHT_GROUP_OBJ;
    engine::Ref<engine::SpriteRenderer> background_spt;

    void BeginScript() override;
    void FrameUpdate() override;
    void BgKindSet(int kind) override;
    void BgLightOnOff(bool sw) override;
};
