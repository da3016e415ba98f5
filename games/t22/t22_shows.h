#pragma once
// t22's shows: the big wild show, in which reel-high wilds come down onto
// one to five reels; the wheel show, in which a value wheel and a
// multiplier wheel stop on a value and a multiplier and the rest of the
// amount is added as an extra, paying the whole amount at its end; the
// fairy show of every free spin, in which a fairy turns each fairy cell
// wild in turn and flies home; and the free-spin placement of the show
// objects (t22_event1). The preview class, which the game never starts
// (t22_yego); the background with its veil, looks and sideways drift
// (t22_bgact). Every step of a show counts its own frames from 1; the
// counter starts again when the step changes.
#include <array>

#include "engine/components.h"
#include "engine/vec.h"
#include "games/common/show_helpers.h"
#include "games/t22/t22_def.h"

// The value of each slot of the value wheel and the multiplier of each slot
// of the multiplier wheel; slot k stands under the pointer at 360 - 30k and
// 360 - 45k degrees.
inline constexpr std::array<int, 12> WHEEL_JUM_DIM = {1000, 5, 40, 100, 50, 10, 500, 10, 30, 300, 20, 5};
inline constexpr std::array<int, 8> WHEEL_MUL_DIM = {50, 1, 10, 4, 30, 3, 5, 2};
inline constexpr float kWheelJumStep = 30.0f;
inline constexpr float kWheelMulStep = 45.0f;

// The wheels' stop for an amount: a value slot and a multiplier slot whose
// product lies from half the amount (rounded down) to the amount, every
// fitting pair alike likely, and the rest of the amount as the extra.
// Where no pair fits (above 2 x 50000 + 1), the largest pair that does not
// pass the amount, with the rest as the extra; the extra is never negative.
struct WheelPick {
    int jum_idx = 0;
    int mul_idx = 0;
    int jum = 0;
    int mul = 1;
    int extra = 0;
};
WheelPick pick_wheel(int amount);

class t22_event1 : public games::GameEvent {
public:
    ENGINE_CLASS(t22_event1);
    struct EV_SEQ {
        enum Value : int { READY = 0, START = 1, ACT = 2, ACT2 = 3, RESULT = 4, END = 5 };
    };
    struct EVENTSTR : games::shows::StepSeq<EV_SEQ::END> {
        int idx_i = 0;  // the fairy's present target cell
        int idx_j = 0;
        engine::Vec3 target_pos{};
        int free_wild_su = 0;  // fairy cells not yet turned
        engine::Vec3 free_fairy_org_pos{};
        int free_fairy_dir = 0;  // 0: the last flight went right, 1: left
        float wheel_jum_speed = 0;  // degrees a frame
        float wheel_mul_speed = 0;
        int wheel_jum_idx = 0;
        int wheel_mul_idx = 0;
        bool wheel_jum_stop_sw = false;  // in the final approach
        bool wheel_mul_stop_sw = false;
        float wheel_target_ang = 0;
        int wheel_jum = 0;
        int wheel_mul = 1;
        int wheel_total_jum = 0;  // the number in the total label
        int wheel_extra_jum = 0;
        float wheel_winjum_scale = 0;
    };
    // The wheels' speeds (degrees a frame): top, and the slowest they turn
    // at before the approach; the value wheel's gain a frame, the
    // multiplier wheel's, and the loss of both.
    static constexpr float kJumTop = 10.0f;
    static constexpr float kMulTop = 8.0f;
    static constexpr float kSlow = 3.0f;
    static constexpr float kJumGain = 0.1f;
    static constexpr float kMulGain = 0.05f;
    static constexpr float kLoss = 0.02f;
    // The fairy's flight: the share of the way a second, the distance at
    // which it is on its cell, and its speed home (units a second).
    static constexpr float kFairyRate = 8.0f;
    static constexpr float kFairyNear = 0.1f;
    static constexpr float kFairyHome = 8.0f;

    EVENTSTR EventStr;
    std::array<engine::Ref<engine::Animation>, games::REEL_COUNT> EV_BIG_WILD_ANI;
    engine::Ref<engine::GameObject> ev_free_fairy_spt;
    engine::Ref<engine::ParticleSystem> ev_free_hit_ptc;
    engine::Ref<engine::GameObject> EV_FREE_FLOWER_OBJ;
    engine::Ref<engine::Animation> EV_FAIRY_ANI;
    engine::Ref<engine::GameObject> REELFRAME;
    engine::Ref<engine::Animation> EV_WHEEL_ANI;
    engine::Ref<engine::GameObject> EV_WHEEL_JUM_OBJ;
    engine::Ref<engine::GameObject> EV_WHEEL_MUL_OBJ;
    engine::Ref<engine::GameObject> EV_WHEEL_EXTRA_OBJ;
    engine::Ref<engine::GameObject> ev_wheel_arrow_obj;
    std::array<engine::Ref<engine::Text>, WHEEL_JUM_DIM.size()> ev_wheel_jum;
    engine::Ref<engine::Text> ev_wheel_extra_jum;
    engine::Ref<engine::Text> ev_wheel_total_jum;
    engine::Ref<engine::ParticleSystem> ev_wheel_jumbox_ptc;
    engine::Ref<engine::ParticleSystem> ev_wheel_mulbox_ptc;
    engine::Ref<engine::ParticleSystem> ev_wheel_ex_win_ptc;
    engine::Ref<engine::ParticleSystem> ev_wheel_ex_miss_ptc;
    engine::Ref<engine::ParticleSystem> ev_wheel_tot_jum_ptc;
    engine::Ref<engine::GameObject> EV_FREE_OBJ;
    engine::Ref<engine::GameObject> EV_BIG_WILD;
    engine::Ref<engine::GameObject> FREE_PTC_EFX;
    engine::Ref<engine::GameObject> EXTRA_COIN_GROUP;

    void BeginScript() override;
    void Reset() override;
    // The show record for a new show, as the reels stop.
    void StartShow();
    bool EventAction() override;
    // One frame of the fairy show; true once every fairy cell is turned and
    // the fairy is home.
    bool FreeSpinEvent();
    void SetFreeSpinFlame(bool sw);
    void FreeSpinEventStartSet(bool sw);
    void EventObjectStatusOff() override;
    // The slot of reel i on window row idx_j becomes a wild and plays its
    // win clip.
    void FreeChangeSymbol(int i, int idx_j);

private:
    bool Event01();
    bool Event02();
    void SetEvent02();
    void Event02Ready(int d);
    void Event02Act();
    void Event02Act2();
    void Event02Result(int d);
    bool Event02End(int d);
    // The big wild clip `name` on every wild reel's object, at `speed`.
    void BigWildClips(const char* name, float speed);
    // Whether a big wild clip still plays.
    bool BigWildPlaying() const;
    void FreeStart(int d);
    void FreeAct(int d);
    // One frame of a wheel's final approach onto its slot's angle by
    // `share` of the way; true once it stands there.
    bool WheelApproach(engine::GameObject* wheel, float share);
    // Whether the wheel, turned this frame from `before` by `swept` degrees
    // down, passed the window its approach begins in.
    bool WheelAtApproach(float before, float swept) const;
    void wheel_parts(bool on);
    void total_text(int points);
    void flash(engine::Rgba col, float speed) const;
    void fairy_faces(engine::Vec3 to);
    games::GameBuilder& builder() const;
};

// The preview class, which t22 never starts.
class t22_yego : public games::IdlePreview {
public:
    ENGINE_CLASS(t22_yego);
};

class t22_bgact : public games::GameBgact {
public:
    ENGINE_CLASS(t22_bgact);
    // The background's drift: 0 toward the left end, 1 toward the right
    // end, 2 still (the event background).
    struct BGMOVE {
        int move_dir = 0;
        float move_speed = 0.1f;
    };
    static constexpr float kDriftEnd = 0.55f;
    BGMOVE BgMove;
    engine::Ref<engine::GameObject> BG_CENTER_OBJ;
    engine::Ref<engine::GameObject> BG_NORMAL_OBJ;
    engine::Ref<engine::GameObject> BG_FREE_OBJ;
    engine::Ref<engine::GameObject> BG_EVENTL_OBJ;

    void BeginScript() override;
    void FrameUpdate() override;
    // 0 the normal background, 1 the free-spin one, 2 the event's (still).
    void BgKindSet(int kind) override;
    void BgLightOnOff(bool) override {}
};
