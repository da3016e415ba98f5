#pragma once
// Game g12's background: the fade in front of it, its normal, event and
// free-spin looks on one backdrop sprite, its light and its fog (off).
#include "engine/components.h"
#include "engine/vec.h"
#include "games/common/module_frame.h"

class g12_bgact : public games::GameBgact {
public:
    ENGINE_CLASS(g12_bgact);
    // The look's values besides the frame's fade record (kept, not read).
    struct LOOKSTR {
        int move_dir = 0;
        bool event_sw = false;
        engine::Vec3 target_pos{};
    };
    LOOKSTR Look;

    engine::Ref<engine::GameObject> BGCamera_obj;
    engine::Ref<engine::Light> bg_light_obj;
    engine::Ref<engine::SpriteRenderer> BackGround_spt;

    void BeginScript() override;
    void BgKindSet(int kind) override;
    // The event backdrop (sw) or the normal one.
    void BgEventSet(bool sw);

private:
    void backdrop(const char* name);
};
