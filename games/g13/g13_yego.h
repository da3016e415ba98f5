#pragma once
// Game g13's preview, played while the reels spin at full speed and holding
// their stops: a cyan flash dims the window; a teaser brightens it again
// after 120 frames and 61 more, an event spin runs its butterfly show
// (event 1 or 2) first. At its end the reels stop 10 frames apart.
#include "engine/components.h"
#include "games/common/module_frame.h"
#include "games/common/show_helpers.h"

class g13_event1;

class g13_yego : public games::GamePreview {
public:
    ENGINE_CLASS(g13_yego);
    struct YEVO_SEQ {
        enum Value : int { READY = 0, START = 1, ACT = 2, EVENT_START = 3, FINISH = 4, END = 5 };
    };
    using YEGOSTR = games::shows::StepSeq<YEVO_SEQ::END>;
    YEGOSTR YegoStr;

    engine::Ref<engine::ParticleSystem> yego_center_ptc;

    void BeginScript() override;
    void StartSet() override;
    void FrameUpdate() override;
    void Reset() {}

private:
    void Action();
    bool with_event() const;
    void flash() const;
    g13_event1* event() const;
};
