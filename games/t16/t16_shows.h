#pragma once
// t16's shows: the hold-and-respin event (t16_event1: the character comes
// when reel 0 lands, the held reels are stopped one by one, the held cells
// marked, the reels not held whole respun once, the held symbol stepped up
// to its upgrade and the respin's split handed to the play state), the
// preview slot that nothing starts (t16_yego) and the background with its
// veil and the centre's sway (t16_bgact). Every step counts its own frames
// from 1; the counter starts again when the step changes.
#include <array>

#include "engine/components.h"
#include "games/common/show_helpers.h"
#include "games/t16/t16_def.h"

class t16_cbox;

class t16_event1 : public games::GameEvent {
public:
    ENGINE_CLASS(t16_event1);
    struct EV_SEQ {
        enum Value : int { ENTER = 0, READY = 1, START = 2, ACT = 3, RESULT = 4, END = 5 };
    };
    struct EVENTSTR : games::shows::StepSeq<EV_SEQ::END> {
        int idx_i = 0;        // the reel the show is stopping
        int ev1_spin_su = 0;  // respins started: 0, 1, then 2 in the second result step
        int ev1_org_kind = 0; // the held symbol as the show began
    };
    static constexpr int kRows = 3;
    // The frames of the steps and their waits.
    static constexpr int kEnterFrames = 120;
    static constexpr int kStopWait = 60;
    static constexpr int kFirstRespinWait = 240;
    static constexpr int kStartWait = 30;
    static constexpr int kActFrames = 120;
    static constexpr int kMarkEvery = 150;
    static constexpr int kEndFrames = 120;
    template <class T>
    using Cells = std::array<std::array<engine::Ref<T>, kRows>, games::REEL_COUNT>;

    EVENTSTR EventStr;
    Cells<engine::Animation> EV_SYMBOL_ANI;
    Cells<engine::SpriteRenderer> ev_symbol_spt;
    Cells<engine::ParticleSystem> ev_effect_ptc;
    Cells<engine::ParticleSystem> ev_hold_ptc;
    engine::Ref<engine::ParticleSystem> ev_first_reel_ptc;
    engine::Ref<engine::ParticleSystem> ev_spin_reel_ptc;
    engine::Ref<engine::ParticleSystem> ev_back_ptc;
    engine::Ref<engine::Animation> EV_TEXT_ANI;
    engine::Ref<engine::Animation> EV_AVATA_ANI;

    void BeginScript() override;
    void Reset() override;
    void SetEvent() override;
    // One step of the event; true once it is over. A spin without the
    // event has nothing to show: true at once. It is stepped twice a frame
    // in state 14, by the frame's shows step and by the main's
    // WildEventStep, and its counters count those steps.
    bool EventAction() override;
    bool GetEventStatus() const override { return EventStr.act_sw; }
    void EventObjectStatusOff() override;
    // Reel i starts its respin: the effect over it, its sound and a shake.
    void Event01SpinReelStartPtc(int i);
    void Event01FirstReelPtc();
    int Event1GetRespinSu() const { return EventStr.ev1_spin_su; }
    // Sets the reels not held whole to respin, lets them run and composes
    // the window they land on.
    void Event1RespinStartSet();
    // The event's pay, at its end: the respin's split into the play state.
    void Event01Pay();
    // Redraws the held cell (reel i, row j) with the held symbol's face.
    void EventChangeSymbol(int i, int j);
    void ChangeEffectSet(int i, int j);

private:
    bool Event01();
    bool SetEvent01();
    bool Event01Ready();
    void Event01Start();
    bool Event01Act();
    void Event01Result();
    bool Event01End();
    void redraw_held();
    void flash();
    void avatar(const char* clip_name);
    t16_cbox& builder() const;
    std::array<REEL_STR, games::REEL_COUNT>& reels() const;
};

class t16_yego : public games::IdlePreview {
public:
    ENGINE_CLASS(t16_yego);
};

class t16_bgact : public games::GameBgact {
public:
    ENGINE_CLASS(t16_bgact);
    // The sway's target about the vertical axis, degrees.
    engine::Vec3 target_rot{0, 6, 0};
    float move_speed = 0;
    engine::Ref<engine::GameObject> BG_CENTER_OBJ;
    engine::Ref<engine::GameObject> BACK_NORMAL_OBJ;
    engine::Ref<engine::GameObject> BACK_FREE_OBJ;

    void BeginScript() override;
    void FrameUpdate() override;
    void BgKindSet(int kind) override;
    void SetBgMoveSpeed(float speed) { move_speed = speed; }
};
