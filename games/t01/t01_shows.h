#pragma once
// t01's shows: the wolf's three symbol-changing events (t01_event1), the
// receiver of the wolf's animation events (t01_ani_func), the flying-target
// preview with the reel-frame slide (t01_yego) and the drifting background
// with its darkening (t01_bgact). Every step of a show counts its own frames
// from 1; a step's frame counter starts again when the step changes.
#include <array>
#include <string_view>

#include "engine/components.h"
#include "engine/vec.h"
#include "games/common/show_helpers.h"
#include "games/common/parabola_flight.h"
#include "games/t01/t01_def.h"

class t01_yego;
class t01_bgact;

class t01_event1 : public games::GameEvent {
public:
    ENGINE_CLASS(t01_event1);
    struct EV_SEQ {
        enum Value : int { READY = 0, START = 1, ACT = 2, END = 3 };
    };
    struct EVENTSTR : games::shows::StepSeq<EV_SEQ::READY> {
        engine::Vec3 target_pos{};
        engine::Vec3 bullet_org_pos{};
        engine::Vec3 dyna_org_pos{};
        int idx_i = 0;  // reel of the current shot or throw
        int idx_j = 0;  // row of the current shot
    };
    // The dynamite's throw arc.
    struct MOVESTR : games::ParabolaFlight {
        bool sw = false;
    };
    static constexpr int kRows = 3;
    // Frames the event waits for the wolf's throw or shot before it goes on
    // without it, so that a clip without its animation event cannot hold
    // the reels.
    static constexpr int kWolfCueFrames = 120;

    EVENTSTR EventStr;
    MOVESTR MoveStr;
    std::array<std::array<engine::Ref<engine::Animation>, kRows>, games::REEL_COUNT> EV_SYMBOL_ANI;
    std::array<std::array<engine::Ref<engine::SpriteRenderer>, kRows>, games::REEL_COUNT> ev_symbol_spt;
    std::array<std::array<engine::Ref<engine::SpriteRenderer>, kRows>, games::REEL_COUNT> ev_box_spt;
    std::array<std::array<engine::Ref<engine::SpriteRenderer>, kRows>, games::REEL_COUNT> ev_mark_spt;
    std::array<std::array<engine::Ref<engine::ParticleSystem>, kRows>, games::REEL_COUNT> ev_effect_ptc;
    std::array<std::array<engine::Ref<engine::ParticleSystem>, kRows>, games::REEL_COUNT> ev_boom_ptc;
    engine::Ref<engine::Animation> EV_WOLF_ANI;
    engine::Ref<engine::Animator> ev_wolf_spr_ani;
    engine::Ref<engine::GameObject> ev_dynamite_spt;
    engine::Ref<engine::ParticleSystem> ev_bullet_ptc;

    void BeginScript() override;
    void Reset() override;
    void EventObjectStatusOff() override;
    void SetEvent() override;
    bool EventAction() override;
    void EvWolfAniSet(std::string_view aniname);
    void SetMoveParabola(engine::Vec3 target_pos, engine::Vec3 obj_pos, float high, float speed);
    engine::Vec3 MoveToDesParabola(engine::Vec3 obj_pos);
    void Event01ThrowBomb();
    void Event03BombThrow() { Event01ThrowBomb(); }
    void Event02GunFire();
    void Event03GunFire();
    bool GetEventStatus() const override { return false; }
    bool Event01Ready() const { return true; }

    // The x of reel i in the event layer.
    static float ReelX(int i) { return float(i) * 1.005f - 2.01f; }

private:
    bool Event01();
    bool Event02();
    bool Event03();
    void next(int seq);
    bool pending(int i, int r) const;
    bool any_pending(int first_reel) const;
    // Draws cells of reels first..4 until a pending one comes up; false
    // when none is pending.
    bool draw_pending(int first_reel);
    void fire_at(int i, int r);
    void show_cell(int i, int r, const char* clip);
    void hide_cell(int i, int r);
    void event_shake();
    bool bullet_step();
    bool dynamite_step();
    // Raises the wolf's parameter and, should its clip not cue the event in
    // time, runs the cue itself.
    void wolf_cue(const char* param, int waited);
    games::GameBuilder& builder() const;
    // Frames waited for the wolf's cue, or since a shot arrived.
    int cue_wait_ = 0;
    // The next step of event 3 is its first.
    bool first_entry_ = false;
};

// Receives the wolf's animation events ("BombThrow", "GunFire") and the entry
// and exit clips' "WolfShow" / "WolfHide".
class t01_ani_func : public engine::Component {
public:
    ENGINE_CLASS(t01_ani_func);
    engine::Ref<t01_event1> EV1F;
    engine::Ref<games::GameBuilder> CBOXF;
    void BombThrow();
    void GunFire();
    bool on_event(std::string_view name) override;

private:
    bool link();
};

class t01_yego : public games::GamePreview {
public:
    ENGINE_CLASS(t01_yego);
    struct YEGOSTR : games::shows::StepSeq<0> {
        int count = 0;
        float move_speed = 10;
        engine::Vec3 traget_pos{};
        float symbol_color = 1;
        engine::Vec3 frameTarget_pos{};
        engine::Vec3 frameOrg_pos{};
        bool frame_move_sw = false;
    };
    YEGOSTR YegoStr;
    engine::Ref<engine::GameObject> REELFRAME;
    engine::Ref<engine::GameObject> EV_SYMBOL_EFX;
    engine::Ref<engine::GameObject> FREE_PTC_EFX;
    engine::Ref<engine::Animation> yego_target_up_ani;
    engine::Ref<engine::Animation> yego_target_move_ani;
    engine::Ref<engine::ParticleSystem> ev_yego_bg_ptc;

    void BeginScript() override;
    void StartSet() override;
    void FrameUpdate() override;
    void MoveReelFrameUpdate();
    void SetMoveReelFrame(engine::Vec3 pos);
    void Reset() { YegoStr.act_sw = false; }
    void Action();

private:
    void turn_targets(float degrees);
    t01_event1* event() const;
};

class t01_bgact : public games::GameBgact {
public:
    ENGINE_CLASS(t01_bgact);
    int dir = 0;
    float move_speed = 0.05f;
    engine::Vec3 target_pos{0.52f, 0, 0};
    engine::Ref<engine::GameObject> BG_CENTER_OBJ;
    engine::Ref<engine::GameObject> BG_NORMAL_GROUP;
    engine::Ref<engine::GameObject> BG_FREE_GROUP;

    void BeginScript() override;
    void FrameUpdate() override;
    void BgKindSet(int kind) override;
    void BgLightOnOff(bool) override {}
};
