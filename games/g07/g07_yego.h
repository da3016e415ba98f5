#pragma once
// Game g07's preview, started by the builder on every event spin. It counts
// reel 0 down by itself so that reel 0 alone lands, dims the window except
// reel 0's 13, plays the 13's clip, brings the car or the balloon in, runs
// the event, flashes green and releases reels 1-4 with their stops 10
// frames apart.
#include "engine/components.h"
#include "engine/vec.h"
#include "games/common/module_frame.h"
#include "games/common/show_helpers.h"

class g07_event1;

class g07_yego : public games::GamePreview {
public:
    ENGINE_CLASS(g07_yego);
    // The window dims by this much a frame down to kDark.
    static constexpr float kDark = 0.3f;
    static constexpr float kDimStep = 0.05f;
    // Reel 0 is counted down once it turns at least this fast.
    static constexpr float kReel0Speed = 70.0f;
    // The longest wait for the car's or balloon's entry clip to end.
    static constexpr int kEntryClipLimit = 600;

    struct YEGOSTR : games::shows::StepSeq<YEGO_SEQ::END> {
        float symbol_color = 1.0f;
        int ev_symbol_loc = 0;   // window row of reel 0's 13
        bool addwin_sw = false;
    };
    YEGOSTR YegoStr;

    engine::Ref<engine::ParticleSystem> ev_symbol_come_ptc;
    engine::Ref<engine::Animation> yego_car_ani;
    engine::Ref<engine::Animation> yego_balloon_ani;

    void BeginScript() override;
    void StartSet() override;
    void FrameUpdate() override;
    // One frame of the preview.
    void Action();
    void ComeParticleSet(engine::Vec3 pos, bool sw);

private:
    void Start();
    void tint(float c) const;
    engine::Animation* entry_clip() const;
    bool balloon() const;
    g07_event1* event() const;
};
