#pragma once
// t03's shows: the wild-cell and big-symbol events and the free-spin axe shot
// and big-symbol jump with the cavemen (t03_event1), the preview with the
// ball cannon and the volcano (t03_yego) and the background with its fade and
// camera drift (t03_bgact). Every step counts its own frames from 1; the
// counter starts again when the step changes.
#include <array>

#include "engine/components.h"
#include "engine/vec.h"
#include "games/common/parabola_flight.h"
#include "games/common/show_helpers.h"
#include "games/t03/t03_def.h"

class t03_event1 : public games::GameEvent {
public:
    ENGINE_CLASS(t03_event1);
    struct EV_SEQ {
        enum Value : int { READY = 0, START = 1, ACT = 2, END = 3 };
    };
    struct EVENTSTR : games::shows::StepSeq<EV_SEQ::READY> {
        int ev1_wild_su = 0;
        engine::Vec3 target_pos{};
        engine::Vec3 axe_org_pos{};
        engine::Vec3 temp_org_pos{};
        int idx_i = 0;
        int idx_j = 0;
        engine::Vec3 start_pct_org_pos{};
        int caveman_move_dir = 0;
        engine::Vec3 cavman_org_pos{};
        int free_axe_count = 0;
    };
    // A parabolic flight: the ground point moves toward end_pos at `speed`
    // per frame while the height rises by parabola_addy, which falls by
    // parabola_g per frame.
    struct MOVESTR : games::ParabolaFlight {
        bool sw = false;
    };
    static constexpr int kRows = 3;

    EVENTSTR EventStr;
    MOVESTR MoveStr;
    std::array<std::array<engine::Ref<engine::Animation>, kRows>, games::REEL_COUNT> EV_SYMBOL_ANI;
    std::array<std::array<engine::Ref<engine::SpriteRenderer>, kRows>, games::REEL_COUNT> ev_symbol_spt;
    std::array<engine::Ref<engine::Animation>, games::REEL_COUNT> EV_BIGWILD_ANI;
    std::array<std::array<engine::Ref<engine::ParticleSystem>, kRows>, games::REEL_COUNT> ev_effect_ptc;
    std::array<std::array<engine::Ref<engine::ParticleSystem>, kRows>, games::REEL_COUNT> ev_boom_ptc;
    std::array<engine::Ref<engine::ParticleSystem>, games::REEL_COUNT> ev_bigsymbol_succ_ptc;
    std::array<engine::Ref<engine::ParticleSystem>, games::REEL_COUNT> ev_bigsymbol_miss_ptc;
    engine::Ref<engine::ParticleSystem> ev_start_ptc;
    std::array<engine::Ref<engine::ParticleSystem>, 3> ev_free_wild_ptc;
    engine::Ref<engine::GameObject> ev_caveman_walk_ani;
    engine::Ref<engine::SpriteRenderer> ev_caveman_hit_spt;
    engine::Ref<engine::ParticleSystem> ev_caveman_hit_pct;
    engine::Ref<engine::GameObject> ev_caveman_side_spt;
    engine::Ref<engine::Animator> ev_free_caveman_ani;
    engine::Ref<engine::ParticleSystem> ev_free_shoot_ptc;
    engine::Ref<engine::GameObject> ev_free_axe_obj;

    void BeginScript() override;
    void Reset() override;
    void SetEvent() override;
    bool EventAction() override;
    bool FreeEventAction();
    void FreeEventSet(bool sw);
    void EventObjectStatusOff() override;
    void EV_Yego_Caveman_SideSet(int type);
    void SetMoveParabola(engine::Vec3 target_pos, engine::Vec3 obj_pos, float high, float speed);
    engine::Vec3 MoveToDesParabola(engine::Vec3 obj_pos);
    void SetSymbolKind(int i, int j, int kind, int frame);

private:
    bool Event01();
    bool Event02();
    bool FreeEvent01();
    bool FreeEvent02();
    void walk_caveman();
    games::GameBuilder& builder() const;
};

class t03_yego : public games::GamePreview {
public:
    ENGINE_CLASS(t03_yego);
    struct YEGOSTR : games::shows::StepSeq<YEGO_SEQ::END> {
        float symbol_color = 1;
        engine::Vec3 reelmain_org_pos{};
    };
    YEGOSTR YegoStr;
    engine::Ref<engine::GameObject> REELFAME_OBJ;

    void BeginScript() override;
    void StartSet() override;
    void FrameUpdate() override;
    void Action();

private:
    void finish();
    void frame_toward(engine::Vec3 target, float speed);
    t03_event1* event() const;
};

class t03_bgact : public games::GameBgact {
public:
    ENGINE_CLASS(t03_bgact);
    struct BGMOVE {
        int dir = 0;
        float move_speed = 0;
        engine::Vec3 target_pos{0.3f, 0, 0};
    };
    BGMOVE BgMove;
    engine::Ref<engine::GameObject> BG_CENTER_OBJ;
    engine::Ref<engine::GameObject> BgCamObj;
    engine::Ref<engine::ParticleSystem> Bgvolcano_ptc;
    engine::Ref<engine::GameObject> bg_normal_spt;
    engine::Ref<engine::GameObject> bg_free_spt;

    void BeginScript() override;
    void FrameUpdate() override;
    // 1: the camera eases toward the preview's close-up; 2: back to the
    // centre; any other type keeps the target.
    void SetCamTargetPos(int type);
    void BgVocanoBoom();
    void BgKindSet(int kind) override;
};
