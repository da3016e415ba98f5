#pragma once
// Game g05's background: the normal and free-spin looks (light and camera
// clear colour), the light switch, and the background centre that follows a
// target in world space while a lamp has its turn.
#include "engine/components.h"
#include "engine/vec.h"
#include "games/common/module_frame.h"

class g05_bgact : public games::GameBgact {
public:
    ENGINE_CLASS(g05_bgact);
    // The centre counts as arrived within this squared distance.
    static constexpr float kArrived = 1e-10f;
    // While following a target the centre is put on it within this distance.
    static constexpr float kSnap = 0.05f;

    bool event_sw = false;
    engine::Vec3 target_pos{};
    engine::Vec3 org_pos{};

    engine::Ref<engine::GameObject> CENTER_OBJ;
    engine::Ref<engine::Light> bg_light;
    engine::Ref<engine::Camera> BGCAM;

    void BeginScript() override;
    void BgKindSet(int kind) override;
    void BgLightOnOff(bool sw) override;
    // sw true: the centre follows (x, y, z), a world position; false: it
    // goes back to where it stood at scene start.
    void CamMoveSet(bool sw, float x, float y, float z);
    bool CamMoveEnd() const;
    void FrameUpdate() override;
};
