#pragma once
// Game g10's background: the frame's black fade, two point lights and two
// particle systems that switch with free spins, and the centre object that
// the preview sends down while the chest is open and back up after.
#include <array>

#include "engine/components.h"
#include "engine/object.h"
#include "games/common/module_frame.h"

class g10_bgact : public games::GameBgact {
public:
    ENGINE_CLASS(g10_bgact);

    // 0 still, 1 moving down to (0, 0, 0), 2 moving back up to (0, 6, 0).
    int move_kind = 0;

    engine::Ref<engine::GameObject> BG_CENTER_OBJ;
    std::array<engine::Ref<engine::Light>, 2> bg_light_obj;
    engine::Ref<engine::ParticleSystem> bg_shine_ptc;
    engine::Ref<engine::ParticleSystem> bg_electric_ptc;

    void BeginScript() override;
    void BgKindSet(int kind) override;
    void SetBGMove(int kind) { move_kind = kind; }
    void FrameUpdate() override;
};
