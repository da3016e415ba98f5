#pragma once
// Game g11's background: a normal look with a turning earth and a
// free-spin look with a turning sun, each with its comet particles, the
// black fade in front and the light.
#include <array>

#include "engine/components.h"
#include "games/common/module_frame.h"

class g11_bgact : public games::GameBgact {
public:
    ENGINE_CLASS(g11_bgact);
    // Degrees per frame about y: the earth of the normal look, the sun of the
    // free-spin look.
    static constexpr float kEarthTurn = -0.1f;
    static constexpr float kSunTurn = 0.1f;

    // Set while an event plays (kept for the show; nothing reads it).
    bool zoomsw = false;

    engine::Ref<engine::Light> bg_light_obj;
    engine::Ref<engine::GameObject> BG_NORMAL_OBJ;
    engine::Ref<engine::GameObject> BG_FREE_OBJ;
    engine::Ref<engine::GameObject> BG_EARTH_OBJ;
    engine::Ref<engine::GameObject> BG_SUN_OBJ;
    // 0 the normal look's comets, 1 the free-spin look's.
    std::array<engine::Ref<engine::ParticleSystem>, 2> bg_commet_ptc;

    void BeginScript() override;
    void BgKindSet(int kind) override;
    void BgLightOnOff(bool sw) override;
    void FrameUpdate() override;
};
