#pragma once
// t11's shows with the two robots and their beams (index 0 the right robot,
// 1 the left one). t11_event1 plays the reel fill (beams sweep the five
// reels while they spin, each filled reel hit as they pass), the wild block
// (one big beam blasts the block after the stop) and, after every free
// spin, the growth of the wilds (a beam at each reel's topmost wild).
// t11_yego runs the reel fill show as the preview and then releases the
// reels. t11_bgact drifts the background camera and pulses red in free
// spins. Every step counts its frames from 1; the counter starts again when
// the step changes.
#include <array>

#include "engine/components.h"
#include "engine/vec.h"
#include "games/common/show_helpers.h"
#include "games/t11/t11_def.h"

class t11_main;

class t11_event1 : public games::GameEvent {
public:
    ENGINE_CLASS(t11_event1);
    struct EV_SEQ {
        enum Value : int { READY = 0, START = 1, ACT = 2, ADDWIN = 3, END = 4 };
    };
    struct EVENTSTR : games::shows::StepSeq<EV_SEQ::END> {
        int idx_i = 0;  // the reel aimed at
        int idx_j = 0;  // the row aimed at in free spins
        engine::Vec3 ev_symbol_efx_org_pos{};
        engine::Vec3 target_pos{};
        std::array<engine::Vec3, 2> beam_org_pos{};
        float beamoffsetx = 0;
        float beam_size = 0.2f;
        engine::Vec3 target_rot{};
        float reel_al = 1;
        bool free_ev_sw = false;
    };

    EVENTSTR EventStr;
    engine::Ref<engine::Animation> MAINFUNC_ANI;
    engine::Ref<engine::GameObject> EV_SYMBOL_EFX_OBJ;
    engine::Ref<engine::GameObject> REELFRAME_OBJ;
    std::array<engine::Ref<engine::Animation>, 2> EV_ROBOT_ANI;
    std::array<engine::Ref<engine::Animator>, 2> ev_robot_spt;
    std::array<engine::Ref<engine::LineRenderer>, 2> ev_beam_line;
    std::array<engine::Ref<engine::GameObject>, games::REEL_COUNT> ev_target_pos_obj;
    std::array<engine::Ref<engine::GameObject>, 2> ev_beam_pos_obj;
    engine::Ref<engine::ParticleSystem> ev_target_ptc, ev_target_hit_ptc, ev_big_hit_ptc, ev_start_ptc, ev_free_hit_ptc;

    void BeginScript() override;
    // At every spin start outside free spins: the robots and beams hidden.
    void Reset() override;
    void SetEvent() override;
    // One frame of the show of cbox.event1kind; true when it is over (at
    // once for a kind without a show).
    bool EventAction() override;
    // One frame of the wild growth after a free spin; true when it is over.
    bool FreeEvent();
    // 1: the robots come to stand by through the free spins; 0: they leave.
    void FreeEventStartSet(int type);
    void EventBeamAni();

private:
    bool Event01();
    bool Event02();
    void BeamReset();
    void Fire(int b, engine::Vec3 world_target);
    void FollowTarget(engine::Vec3 world_target);
    void BeamEnd(const char* trigger);
    void BeamWidth(float grow);
    // Dims (or brightens) the slots `which(i, row)` accepts; row -1 for a
    // slot outside the window.
    template <class Which>
    void Shade(bool dim, Which&& which);
    // The last step of a base-game show: the cells `which` accepts brighten
    // from its frame 121, and it ends at frame 180.
    template <class Which>
    bool ShowEnd(int d, Which&& which);
    void RobotsCome();
    void RobotsIdle();
    void RobotsOut();
    engine::Vec3 CellTarget(int i, int row) const;
    void HitFlash();
    t11_main* main() const;
    games::GameBuilder& builder() const;
};

class t11_yego : public games::GamePreview {
public:
    ENGINE_CLASS(t11_yego);
    struct YEVO_SEQ {
        enum Value : int { READY = 0, START = 1, ACT = 2, EVENT_START = 3, END = 4 };
    };
    games::shows::StepSeq<YEVO_SEQ::END> YegoStr;

    void BeginScript() override;
    void StartSet() override;
    void FrameUpdate() override;
    void Action();
    void Reset() { YegoStr.act_sw = false; }
};

class t11_bgact : public games::GameBgact {
public:
    ENGINE_CLASS(t11_bgact);
    struct PULSE {
        engine::Vec3 cam_target_pos{0, 2, 0};
        float target_red = 1;
        float free_col_r = 1;
    };
    static constexpr engine::Rgba kNormal{0.5f, 0.5f, 0.5f, 1};
    PULSE Pulse;
    engine::Ref<engine::GameObject> BG_cam_obj;
    engine::Ref<engine::SpriteRenderer> bg_spt;

    void BeginScript() override;
    void BgKindSet(int kind) override;
    void FrameUpdate() override;
};
