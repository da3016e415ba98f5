#pragma once
// Game g09's background: the frame's black fade, the light and particles of
// the normal and free-spin looks, and two hearts turning slowly, about other
// axes in each look.
#include <array>

#include "engine/components.h"
#include "engine/object.h"
#include "games/common/module_frame.h"

class g09_bgact : public games::GameBgact {
public:
    ENGINE_CLASS(g09_bgact);

    engine::Ref<engine::GameObject> BG_CENTER_OBJ;
    engine::Ref<engine::Light> bg_light_obj;
    engine::Ref<engine::ParticleSystem> bg_normal_ptc;
    engine::Ref<engine::ParticleSystem> bg_free_ptc;
    std::array<engine::Ref<engine::GameObject>, 2> BG_HEART_OBJ;

    void BeginScript() override;
    void BgKindSet(int kind) override;
    void FrameUpdate() override;
};
