#pragma once
// Game g08's background: the black fade, the main light sweeping from side
// to side in its base-game or free-spin colour, the pulsing point light and
// the particles behind the figure that the features colour, and the pivot
// of the background camera ("CENTER_OBJ") that the shows send to their
// positions.
#include "engine/components.h"
#include "engine/vec.h"
#include "games/common/module_frame.h"

class g08_bgact : public games::GameBgact {
public:
    ENGINE_CLASS(g08_bgact);
    // The pivot's speed (units a second) and when it counts as arrived.
    static constexpr float kPivotSpeed = 15.0f;
    static constexpr float kPivotNear = 0.00001f;

    // The lights' directions and the pivot's target (the fade is the frame's
    // BgStr).
    struct MOVESTR {
        int point_light_dir = 0;  // 0 brightening, 1 dimming
        int main_light_dir = 0;   // 0 moving right, 1 moving left
        engine::Vec3 target_pos{0, 4, 0};
        engine::Quat target_rot{};
    };
    MOVESTR Move;

    engine::Ref<engine::GameObject> BG_CENTER_OBJ;
    engine::Ref<engine::Light> bg_light_obj;
    engine::Ref<engine::Light> bg_point_light_obj;
    engine::Ref<engine::ParticleSystem> bg_pharaoh_back_ptc;

    void BeginScript() override;
    void FrameUpdate() override;
    void BgKindSet(int kind) override;

    // The pivot's target position and rotation (Euler degrees).
    void SetMoveCam(engine::Vec3 target_pos, engine::Vec3 target_rot);
    // True once the pivot stands at its target (its rotation then set to the
    // target's exactly).
    bool GetMoveCamEnd();
    void BgPharaohPtcSet(bool sw, engine::Rgba col);
    void BgPharahoLightSet(bool sw, engine::Rgba col);
    void BgPharahoLightAct();

private:
    void sweep_main_light();
    void move_pivot();
};
