#pragma once
// t23's shows: the held-reel respin after the teaser lands (t23_event1 in
// state 14: the respinning reels dim, then each spins upwards onto its
// outcome and is stopped 180 frames into its own 240-frame cycle, left to
// right, while the held reels' bonus symbols glow); the big-wild drops of
// every free spin (t23_event1 stepped by t23_yego while the reels turn: one
// drop per wild reel, in random order, each after 60 frames with its clip, a
// bubble burst and a camera shake); the bubbles behind the free-spin reels;
// and the background sway (t23_bgact).
#include <array>

#include "engine/components.h"
#include "games/common/show_helpers.h"
#include "games/t23/t23_def.h"

class t23_cbox;

class t23_event1 : public games::GameEvent {
public:
    ENGINE_CLASS(t23_event1);
    struct EV_SEQ {
        enum Value : int { READY = 0, START = 1, ACT = 2, ADDWIN = 3, END = 4 };
    };
    struct EVENTSTR : games::shows::StepSeq<EV_SEQ::END> {
        int idx_i = 0;        // the reel of the current drop; the first respinning reel (-1 none)
        float reel_al = 1.0f; // brightness of the respinning reels, 1 down to 0.5
    };
    // The respin's frames: its dimming until kSpinAt, then per reel a cycle
    // of kCycle frames in which it is stopped at kStopAt; the brightening
    // after the last landing.
    static constexpr int kDimAt = 60;
    static constexpr int kSpinAt = 120;
    static constexpr int kStopAt = 180;
    static constexpr int kCycle = 240;
    static constexpr int kEndFrames = 120;
    // A drop's wait before its clip.
    static constexpr int kDropWait = 60;

    template <class T>
    using PerReel = std::array<engine::Ref<T>, games::REEL_COUNT>;

    EVENTSTR EventStr;
    PerReel<engine::Animation> EV_BIG_SYMBOL_ANI;
    PerReel<engine::ParticleSystem> ev_big_bubble_ptc;
    PerReel<engine::ParticleSystem> respin_ptc;
    engine::Ref<engine::ParticleSystem> respin_reel_ptc;
    engine::Ref<engine::ParticleSystem> free_ev_bg_bubble_ptc;

    void BeginScript() override;
    // State 14 entered with the respin.
    void SetEvent() override;
    // One frame of the respin show; true when it is over.
    bool EventAction() override;
    void EventObjectStatusOff() override;
    // One frame of the free spin's drops; true once every wild reel's drop
    // has been shown.
    bool FreeSpinEvent();
    // The bubbles behind the free-spin reels.
    void FreeSpinBubbles(bool on);

private:
    bool Event01();
    void SetEvent01();
    bool Event01Start();
    bool Event01Act();
    void Event1ReelColor();
    void FreeEvent01Ready();
    void FreeEvent01Start();
    void FreeEvent01Act();
    // Reel i is one the respin spins again.
    bool respinning(int i) const;
    t23_cbox& builder() const;
    std::array<REEL_STR, games::REEL_COUNT>& reels() const;
};

class t23_yego : public games::GamePreview {
public:
    ENGINE_CLASS(t23_yego);
    struct YEGOSTR : games::shows::StepSeq<YEGO_SEQ::END> {
        int kind = 0;
    };
    // The wait after the last drop before the reels are let go.
    static constexpr int kAfterDrops = 60;

    YEGOSTR YegoStr;
    void BeginScript() override;
    void StartSet() override;
    void FrameUpdate() override;
    void Action();
};

class t23_bgact : public games::GameBgact {
public:
    ENGINE_CLASS(t23_bgact);
    engine::Vec3 target_pos{0.58f, 0, 0};
    engine::Ref<engine::GameObject> BG_CENTER_OBJ;
    engine::Ref<engine::GameObject> BG_NORMAL_OBJ;
    engine::Ref<engine::GameObject> BG_FREE_OBJ;

    void BeginScript() override;
    void FrameUpdate() override;
    void BgKindSet(int kind) override;
};
