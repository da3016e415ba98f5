#pragma once
// Game g14's potion preview, played while the reels spin at full speed and
// holding their stops: a green flash, the glow over reel 0, then the potion
// comes in (its outcome, flying in or missing, set by the build), and the
// reels are released 64 frames after the start. The potion's flight is the
// event class's, on reel 0's landing.
#include "engine/components.h"
#include "games/common/module_frame.h"
#include "games/common/show_helpers.h"

class g14_bgact;
class g14_event1;

class g14_yego : public games::GamePreview {
public:
    ENGINE_CLASS(g14_yego);
    struct YEVO_SEQ {
        enum Value : int { READY = 0, START = 1, ACT = 2, EVENT_START = 3, FINISH = 4, END = 5 };
    };
    using YEGOSTR = games::shows::StepSeq<YEVO_SEQ::END>;
    YEGOSTR YegoStr;

    void StartSet() override;
    void FrameUpdate() override;
    // One frame of the preview.
    void Action();

private:
    g14_bgact* bg() const;
    g14_event1* event() const;
};
