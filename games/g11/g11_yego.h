#pragma once
// Game g11's preview: a spinning meteor that ends every spin, as the last
// reel lands, with the icon of the drawn event kind ("success") or a miss.
// It never holds the reels.
#include "engine/components.h"
#include "games/common/module_frame.h"
#include "games/common/show_helpers.h"

class g11_yego : public games::GamePreview {
public:
    ENGINE_CLASS(g11_yego);
    // The preview runs the steps READY and START and ends in END.
    struct YEGOSTR : games::shows::StepSeq<YEGO_SEQ::READY> {
        int kind = 0;  // the drawn event kind; 0 a miss
    };
    YEGOSTR YegoStr;

    // Degrees per frame about x while the reels spin, and after.
    static constexpr float kSpinTurn = -10.0f;
    static constexpr float kIdleTurn = -0.2f;
    static constexpr float kGrow = 0.1f;

    engine::Ref<engine::ParticleSystem> yego_efx_fail_ptc;
    engine::Ref<engine::ParticleSystem> yego_efx_success_ptc;
    engine::Ref<engine::GameObject> yego_meteor_obj;
    engine::Ref<engine::SpriteRenderer> yego_icon_spt;

    void BeginScript() override;
    // Called by the builder on every spin with the accepted try's kind.
    void StartSet(int kind);
    void StartSet() override { StartSet(0); }
    void Action();
    void FrameUpdate() override;
    // Every spin start: the meteor shown, the icon hidden.
    void Reset();
};
