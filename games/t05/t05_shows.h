#pragma once
// t05's shows: the bull fight (t05_event1: the base-game fight with its
// clashes every 61 frames and the shorter free-spin fight), the preview with
// its teaser bulls and dimmed reel window (t05_yego) and the background with
// its veil, camera presets and arena drift (t05_bgact). Every step counts its
// own frames from 1; the counter starts again when the step changes.
#include <array>

#include "engine/components.h"
#include "engine/vec.h"
#include "games/common/show_helpers.h"
#include "games/t05/t05_def.h"

class t05_yego;

class t05_event1 : public games::GameEvent {
public:
    ENGINE_CLASS(t05_event1);
    struct EV_SEQ {
        enum Value : int { READY = 0, START = 1, ACT = 2, END = 3 };
    };
    struct EVENTSTR : games::shows::StepSeq<EV_SEQ::READY> {
        engine::Vec3 target_pos{};
        // The cell of the shot in flight (-1 none); in the free-spin show the
        // scan position.
        int idx_i = -1;
        int idx_j = -1;
        int free_bull_total_su = 0;
        int win_bull_su = 0;
        int lose_bull_su = 0;
        engine::Vec3 bull_org_pos0{};
        engine::Vec3 bull_org_pos1{};
        engine::Vec3 mark_shoot_org_pos{};
        // The base fight's opening clip has been started (it plays once; the
        // clashes then follow on the step's restarted counter).
        bool fight_begun = false;
        // Free-spin show: the step frame of the last mark.
        int last_mark_dly = 0;
    };
    static constexpr int kRows = 3;
    // The arena positions are the event bulls' home positions moved by this
    // much along x (red +, black -).
    static constexpr float kArenaShift = 27.0f;
    // A wait for a clip to end goes on after this many frames all the same.
    static constexpr int kClipWaitLimit = 600;

    EVENTSTR EventStr;
    std::array<std::array<engine::Ref<engine::Animation>, kRows>, games::REEL_COUNT> EV_SYMBOL_ANI;
    std::array<std::array<engine::Ref<engine::SpriteRenderer>, kRows>, games::REEL_COUNT> ev_symbol_spt;
    std::array<std::array<engine::Ref<engine::SpriteRenderer>, kRows>, games::REEL_COUNT> ev_box_spt;
    std::array<std::array<engine::Ref<engine::SpriteRenderer>, kRows>, games::REEL_COUNT> ev_mark_spt;
    std::array<std::array<engine::Ref<engine::ParticleSystem>, kRows>, games::REEL_COUNT> ev_effect_ptc;
    std::array<std::array<engine::Ref<engine::ParticleSystem>, kRows>, games::REEL_COUNT> ev_smog_ptc;
    engine::Ref<engine::Animation> EV_BULL_ANI;
    std::array<engine::Ref<engine::Animator>, 2> ev_bull_ani;
    engine::Ref<engine::ParticleSystem> ev_mark_shoot_ptc;
    engine::Ref<engine::ParticleSystem> ev_bull_hit1_ptc;
    engine::Ref<engine::ParticleSystem> ev_last_hit_ptc;
    engine::Ref<engine::Animation> MAINFUNC_ANI;
    engine::Ref<engine::Animation> EVENT3D_ANI;

    // Clashes of the current base fight, and how many marked a bull cell or
    // set a losing mark (for the record of the show).
    int clash_count = 0;
    int win_marks = 0;
    int lose_marks = 0;

    void BeginScript() override;
    void Reset() override;
    void SetEvent() override;
    // One frame of the base-game fight; true on the frame it has ended.
    bool EventAction() override;
    // One frame of the free-spin fight; true on the frame it has ended.
    bool FreeSpinEvent();
    void FreeSpinEventStartSet(bool sw);
    void EventObjectStatusOff() override;

private:
    bool ready_base(int d);
    bool start_base(int d);
    bool act_base(int d);
    bool ready_free(int d);
    bool start_free(int d);
    bool act_free(int d);
    void clash();
    void fly_shot();
    void mark_come(int i, int r, int colour);
    void smog_losing_marks(bool by_act);
    void wild_faces(bool by_act);
    void frame_clips(bool move);
    void idle_marks();
    void bull_trigger(int colour, const char* trigger);
    void both_bulls(const char* trigger);
    void cam(int preset);
    int winner() const;
    bool mark_shown(int i, int r) const;
    engine::GameObject* bull(int colour) const;
    engine::Vec3 home(int colour) const { return colour == T05COLOR::RED ? EventStr.bull_org_pos0 : EventStr.bull_org_pos1; }
    engine::Vec3 arena(int colour) const;
    games::GameBuilder& builder() const;
    t05_yego* yego() const;
};

class t05_yego : public games::GamePreview {
public:
    ENGINE_CLASS(t05_yego);
    struct YEGOSTR : games::shows::StepSeq<YEGO_SEQ::END> {
        float symbol_color = 1;
        std::array<engine::Vec3, 2> bull_org_pos{};
    };
    YEGOSTR YegoStr;
    std::array<engine::Ref<engine::Animator>, 2> yego_bull_ani;
    std::array<engine::Ref<engine::SpriteRenderer>, 2> yego_bull_spt;
    std::array<engine::Ref<engine::ParticleSystem>, 2> yego_bull_ptc;

    void BeginScript() override;
    void StartSet() override;
    void FrameUpdate() override;
    void YegoBullEnable(bool sw);

private:
    void base_step(int d);
    void free_step(int d);
    void finish(int per_reel);
    void tint_window(float c);
    void tint_bulls(float c);
    // Moves each shown teaser bull toward x (red) or -x (black) from its
    // home, or home when `to_home`; true once both are there.
    bool bulls_move(bool to_home, bool hide_on_arrival);
    t05_event1* event() const;
};

class t05_bgact : public games::GameBgact {
public:
    ENGINE_CLASS(t05_bgact);
    // The camera preset being run (dir, -1 none), its target and speed, and
    // the arena's drift (bg_move_dir 1 toward x = -4.8, 0 toward +4.8).
    struct BGMOVE {
        int dir = -1;
        float move_speed = 1;
        engine::Vec3 target_pos{0, 2, 50};
        int bg_move_dir = 1;
    };
    BGMOVE BgMove;
    engine::Ref<engine::GameObject> BG_CENTER_OBJ;
    engine::Ref<engine::GameObject> BG_CAM_OBJ;
    engine::Ref<engine::GameObject> bg_normal_spt;
    engine::Ref<engine::GameObject> bg_free_spt;

    void BeginScript() override;
    void FrameUpdate() override;
    void BgKindSet(int kind) override;
    void SetCamTargetPos(int type);
};
