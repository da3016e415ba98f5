#pragma once
// Game g12's preview, played while the reels spin at full speed and holding
// their stops: a cyan flash, the window dimmed and the reel frame lowered;
// a teaser then brings it back; an event spin shows graded spear stages
// (grade 2 none, grade 6 four), raises the frame, runs the spear event and
// brightens the window again before it releases the reels. In free spins
// the frame stays and the event starts 30 frames in.
#include "engine/components.h"
#include "engine/vec.h"
#include "games/common/module_frame.h"
#include "games/common/show_helpers.h"

class g12_bgact;
class g12_event1;

class g12_yego : public games::GamePreview {
public:
    ENGINE_CLASS(g12_yego);
    // The preview runs the steps READY, START, ACT, EVENT_START and FINISH
    // and ends in END.
    struct YEGOSTR : games::shows::StepSeq<YEGO_SEQ::END> {
        engine::Vec3 target_pos{};
        engine::Vec3 frame_org_pos{};
        int num_cnt = 0;
    };
    YEGOSTR YegoStr;

    engine::Ref<engine::GameObject> REELFRAME;
    engine::Ref<engine::Animation> YEGO_SPEAR_ANI;

    void BeginScript() override;
    void StartSet() override;
    void FrameUpdate() override;
    // One frame of the preview.
    void Action();

private:
    void end();
    void flash() const;
    void tint_all(engine::Rgba c) const;
    // Moves the reel frame towards `to` at 10 units a second; true once there.
    bool move_frame(engine::Vec3 to) const;
    g12_bgact* bg() const;
    g12_event1* event() const;
};
