#pragma once
// Game g18's preview, played while the reels spin at full speed and holding
// their stops: the window dims 60 frames in; an event spin then opens its
// event (the cylinders choosing their symbols for event 2, the solo baker
// coming for event 1), a teaser goes straight on; a cyan flash lights the
// window again 61 frames later, and the reels stop 10 frames apart.
#include "engine/components.h"
#include "games/common/module_frame.h"
#include "games/common/show_helpers.h"

class g18_event1;

class g18_yego : public games::GamePreview {
public:
    ENGINE_CLASS(g18_yego);
    struct YEVO_SEQ {
        enum Value : int { READY = 0, START = 1, ACT = 2, EVENT_START = 3, FINISH = 4, END = 5 };
    };
    using YEGOSTR = games::shows::StepSeq<YEVO_SEQ::END>;
    YEGOSTR YegoStr;

    engine::Ref<engine::ParticleSystem> reel_up_spin_ptc;

    void BeginScript() override;
    void StartSet() override;
    void FrameUpdate() override;
    void Reset() {}
    void PlayReelUpPtc();

private:
    void Action();
    // The event the preview opens (0: the teaser).
    int kind() const;
    g18_event1* event() const;
};
