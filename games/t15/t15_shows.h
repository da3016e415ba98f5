#pragma once
// t15's shows: the base-game events and the free spins' big wilds
// (t15_event1: the ball values paid ball by ball as the first reel's object
// sweeps the reels, the batter hitting a ball into the wild block, each big
// wild sliding into a whole wild reel), the preview slot that nothing starts
// (t15_yego) and the background with its veil and the centre's drift
// (t15_bgact). Every step counts its own frames from 1; the counter starts
// again when the step changes.
#include <array>

#include "engine/components.h"
#include "engine/vec.h"
#include "games/common/show_helpers.h"
#include "games/t15/t15_def.h"

class t15_bgact;

class t15_event1 : public games::GameEvent {
public:
    ENGINE_CLASS(t15_event1);
    struct EV_SEQ {
        enum Value : int { ENTER = 0, READY = 1, START = 2, ACT = 3, RESULT = 4, END = 5 };
    };
    static constexpr int kRows = 3;
    struct EVENTSTR : games::shows::StepSeq<EV_SEQ::END> {
        int idx_i = -1;
        int idx_j = -1;
        int ev_tot_jum = 0;  // the ball values shown so far
        std::array<std::array<int, kRows>, games::REEL_COUNT> ev1_jum{};  // each ball's value
        engine::Vec3 target_pos{};
        int ev2_taja_frame = 0;
        int ev2_taja_frame_dly = 0;
        bool ev2_ball_hit_sw = false;
        float free_ev_speed = 0;
        // Frames of the current slide or flight, for its bound.
        int travel = 0;
    };
    // Frames after which a slide or a flight that has not arrived ends.
    static constexpr int kTravelBound = 600;
    // Reel i's x; past the last reel the first reel's object leaves at x 5.025.
    static float reel_x(int i) { return -2.01f + 1.005f * float(i); }
    template <class T>
    using Cells = std::array<std::array<engine::Ref<T>, kRows>, games::REEL_COUNT>;

    EVENTSTR EventStr;
    engine::Ref<engine::Animation> MAINFUNC_ANI;
    Cells<engine::Animation> EV_SYMBOL_ANI;
    Cells<engine::SpriteRenderer> ev_symbol_spt;
    Cells<engine::SpriteRenderer> ev_back;
    Cells<engine::Text> ev_jum_text;
    engine::Ref<engine::Animation> EV_TEXT_ANI;
    engine::Ref<engine::Text> ev_total_jum_text;
    engine::Ref<engine::ParticleSystem> ev_add_jum_ptc;
    engine::Ref<engine::ParticleSystem> ev_ball_hit_ptc;
    engine::Ref<engine::ParticleSystem> ev_ball_start_ptc;
    engine::Ref<engine::GameObject> EV_FIRST_REEL_OBJ;
    engine::Ref<engine::GameObject> EV_SYMBOL_EFX_OBJ;
    engine::Ref<engine::Animation> EV_TREKKO_ZULME_ANI;
    engine::Ref<engine::SpriteRenderer> ev2_ball_spt;
    engine::Ref<engine::SpriteRenderer> ev2_taja_spt;
    engine::Ref<engine::ParticleSystem> ev2_bet_hit_ptc;
    engine::Ref<engine::ParticleSystem> ev2_big_hit_ptc;
    std::array<engine::Ref<engine::SpriteRenderer>, games::REEL_COUNT> ev_big_wild_spt;
    // Index 0 for a stack sliding down, 1 for one sliding up.
    std::array<engine::Ref<engine::ParticleSystem>, 2> ev_bigwild_move_ptc;
    std::array<engine::Ref<engine::ParticleSystem>, 2> ev_bigwild_hit_ptc;

    void BeginScript() override;
    void Reset() override;
    void SetEvent() override;
    // One frame of the base-game event's show; true when it is over (at once
    // for a kind without a show).
    bool EventAction() override;
    void EventObjectStatusOff() override;
    // One frame of a free spin's big wilds; true when they are over.
    bool FreeSpinEvent();
    void EventReelDark(bool sw);
    void EventChangeSymbol(int i, int idx_j, int anitype);
    // The ball values of the event's balls: 5 each, the rest shared in steps
    // of 5 to 20, a rest below 5 to the first ball; they sum to `amount`.
    void share_values(int amount);

private:
    bool Event01();
    bool Event02();
    bool SetEvent01();
    bool Event01Ready();
    bool Event01Start();
    void Event01Act();
    bool Event01Result();
    bool Event01End();
    bool Event02Ready();
    bool Event02Start();
    bool Event02Act();
    bool Event02End();
    void SetEvent02();
    bool FreeEventReady();
    void FreeEventStart();
    void FreeEventAct();
    bool FreeEvenMoveUpDownSymbol(int i, int dir);
    void FreeEventChangeSymbol();
    void show_ball(int i, int r, bool clip_in);
    void taja_sprite();
    void flash(engine::Rgba col, float speed);
    bool big_wild(int i) const;
    t15_bgact* bg() const;
    games::GameBuilder& builder() const;
};

class t15_yego : public games::IdlePreview {
public:
    ENGINE_CLASS(t15_yego);
};

class t15_bgact : public games::GameBgact {
public:
    ENGINE_CLASS(t15_bgact);
    games::shows::Sway BgMove{0.58f, 0.1f};
    bool event_sw = false;
    engine::Ref<engine::GameObject> BG_CENTER_OBJ;
    std::array<engine::Ref<engine::GameObject>, 2> bg_obj;
    engine::Ref<engine::GameObject> bg_cam_obj;

    void BeginScript() override;
    void FrameUpdate() override;
    void BgKindSet(int kind) override;
    // The bat hit's view: the centre moves to the middle and stays.
    void SetEventCamPos(bool sw);
};
