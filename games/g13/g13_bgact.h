#pragma once
// Game g13's background: the black fade in front of it, its normal and
// free-spin pictures, its light and its fog (off), and the slow drift of
// its centre between z 2 and z 0, 20 seconds each way.
#include "engine/components.h"
#include "engine/vec.h"
#include "games/common/module_frame.h"

class g13_bgact : public games::GameBgact {
public:
    ENGINE_CLASS(g13_bgact);
    // The drift's values besides the frame's fade record.
    struct DRIFTSTR {
        int move_dir = 0;
        engine::Vec3 target_pos{0, 0, 2};
    };
    DRIFTSTR Drift;

    engine::Ref<engine::GameObject> BG_CENTER_OBJ;
    engine::Ref<engine::Light> bg_light_obj;
    engine::Ref<engine::SpriteRenderer> background_spt;

    void BeginScript() override;
    void FrameUpdate() override;
    void BgKindSet(int kind) override;
    // The skybox has no exposure here; kept for the preview's calls.
    void BgSetSkyboxExposure(float) {}

private:
    void drift();
};
