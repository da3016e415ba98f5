#pragma once
// Game g10's preview, played while the reels spin at full speed and holding
// their stops. The key flies at the chest and the window dims; for the
// teaser (yegonum 1) the key fails and the window brightens again. For an
// event (yegonum 2) the key succeeds and rises, the reel frame goes down,
// the chest opens and the event's show runs; then the chest closes, the
// frame comes back and the window brightens before the reels are released,
// reel i 10 x i frames later. Every wait on a clip or on the show ends after
// a frame bound too, so the preview always reaches its end.
#include "engine/components.h"
#include "engine/object.h"
#include "engine/vec.h"
#include "games/common/module_frame.h"
#include "games/common/show_helpers.h"

class g10_yego : public games::GamePreview {
public:
    ENGINE_CLASS(g10_yego);
    // The longest a wait on a clip or on the show lasts.
    static constexpr int kWaitFrames = 900;
    // The darkest grey of the window and the step it changes by a frame.
    static constexpr float kDim = 0.3f;
    static constexpr float kColorStep = 0.05f;

    struct YEGOSTR : games::shows::StepSeq<YEGO_SEQ::END> {
        float symbol_color = 1;
        engine::Vec3 mainreel_org_pos{};
        engine::Vec3 mainreel_target_pos{};
    };
    YEGOSTR YegoStr;

    engine::Ref<engine::Animation> yego_chest_ani;
    engine::Ref<engine::Animation> yego_key_ani;
    engine::Ref<engine::ParticleSystem> yego_key_open_ptc;
    engine::Ref<engine::GameObject> REELFRAME;

    void BeginScript() override;
    void StartSet() override;
    // One step while the preview runs, then the reel frame's glide.
    void FrameUpdate() override;
    void Action();
    // True when the reel frame stands at its target.
    bool MainReelMoveAct();
    void MainReelMoveSet(bool down, float x, float y, float z);
    void Reset() { YegoStr.act_sw = false; }

private:
    void tint();
    // True once `clip` no longer plays, or after the wait's bound (logged).
    bool clip_ended(const engine::Ref<engine::Animation>& a, const char* what) const;
    void finish();
};
