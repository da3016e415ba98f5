#pragma once
// Game g17's door over reel 0: it comes 10 frames after an event or
// free-spin build and stays closed until the show (or, in a free spin
// without an event, the main) lets it go; it opens and, 60 frames after its
// opening clip has ended, lets the waiting event end. Each wait on a clip
// also ends when the clip no longer plays, or after a frame bound.
#include "engine/components.h"
#include "games/common/module_frame.h"
#include "games/common/show_helpers.h"

class g17_yego : public games::GamePreview {
public:
    ENGINE_CLASS(g17_yego);
    struct YEVO_SEQ {
        enum Value : int { READY = 0, START = 1, CLOSE = 2, END = 3 };
    };
    using YEGOSTR = games::shows::StepSeq<YEVO_SEQ::END>;
    YEGOSTR YegoStr;

    engine::Ref<engine::Animation> ev_first_door_ani;
    engine::Ref<engine::ParticleSystem> ev_first_door_open_ptc;

    void BeginScript() override;
    void StartSet() override;
    void FrameUpdate() override;
    void Action();
    void DoorGone();
    bool GetYegoSw() const { return YegoStr.act_sw; }

private:
    // The door's clip has switched its component off (or stopped, or the
    // wait has lasted shows::kWaitBound frames).
    bool clip_over(const char* clip);
    int clip_wait_ = 0;
};
