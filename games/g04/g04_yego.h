#pragma once
// Game g04's train preview, played while the reels spin at full speed: the
// reels dim, the screen flashes and shakes; for an event a train comes in
// (kind 1 from the right on its rails with the reel frame lifted, kind 2
// from below a reel) and the event show runs; the teaser only dims. At the
// end the reels light up again and stop in cascade.
#include <array>

#include "engine/components.h"
#include "engine/vec.h"
#include "games/common/module_frame.h"
#include "games/common/show_helpers.h"

class g04_event1;
class g04_bgact;

class g04_yego : public games::GamePreview {
public:
    ENGINE_CLASS(g04_yego);
    struct YEGO_SEQ {
        enum Value : int { READY = 0, START = 1, MISS = 2, SUCCESS = 3, EVENT_START = 4, END = 5 };
    };
    struct YEGOSTR : games::shows::StepSeq<YEGO_SEQ::READY, float> {
        engine::Vec3 train_org_pos{};
        engine::Vec3 train_add_pos{};
        engine::Vec3 ev1_start_pos{12, -2.75f, 12};
        engine::Vec3 ev2_start_pos{-3.5f, -9, 14};
        engine::Vec3 ev_rail_start_pos{13, -3, 12};
        engine::Vec3 ev_rail_target_pos{-3, -3, 12};
        engine::Vec3 frame_org_pos{};
    };
    YEGOSTR YegoStr;

    // Frames of the dimming before the train, of the train's approach and
    // the first frame from which the event show may start.
    static constexpr int kFlashFrames = 15;
    static constexpr int kApproachFrames = 120;
    static constexpr int kEventFrom = 180;
    // The reel frame's lift point (y, z) and its speed in units a second.
    static constexpr float kFrameUpY = 1.5f;
    static constexpr float kFrameUpZ = 13;
    static constexpr float kFrameSpeed = 10;
    static constexpr float kRailStep = 0.3f;
    static constexpr float kRailBackSpeed = 20;

    engine::Ref<engine::GameObject> EV_TRAIN_OBJ;
    engine::Ref<engine::GameObject> EV_RAIL_OBJ;
    std::array<engine::Ref<engine::GameObject>, 2> EV_TRAIN_WAGON_OBJ;
    engine::Ref<engine::GameObject> REELFRAME;
    engine::Ref<engine::GameObject> EVENT1_SYMBOL;

    void BeginScript() override;
    void Reset();
    void StartSet() override;
    // The frame's per-frame step: one frame of the preview while it runs.
    void FrameUpdate() override {
        if (YegoStr.act_sw) Action();
    }
    void Action();
    void YegoTrainMove(float speed);
    float YegoTrainPosX() const;
    bool HasTrain() const { return bool(EV_TRAIN_OBJ); }
    void YegoTranPosEv2(float x);

private:
    void tint_reels(engine::Rgba c);
    void move_frame(engine::Vec3 to);
    bool rail_at_target() const;
    int kind() const;
    g04_event1& event() const;
    g04_bgact& bg() const;
};
