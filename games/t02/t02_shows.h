/*
 * Lays out three cooperating scene components whose bodies are defined elsewhere. The event and
 * the preview keep their progress in step records derived from StepSeq, and the background keeps
 * its camera targets in a record of its own. The event reaches the preview through yego(), and the
 * preview reaches the event and the background through event() and bg(), so the three are tied by
 * lookup and not by stored pointers. Most other fields are engine references to scene objects,
 * held in grids indexed by reel first and row second.
 */
#pragma once
// t02's shows: the feature events and the free-spin wolf (t02_event1), the
// preview with the wolf and the herd (t02_yego) and the drifting background
// with its light and veil (t02_bgact). Every step of a show counts its own
// frames from 1; a step's frame counter starts again when the step changes.
#include <array>

#include "engine/components.h"
#include "engine/vec.h"
#include "games/common/show_helpers.h"
#include "games/t02/t02_def.h"

// Declared ahead because the accessors below return pointers to these classes before their
// definitions appear.
class t02_yego;
class t02_bgact;

class t02_event1 : public games::GameEvent {
public:
    ENGINE_CLASS(t02_event1);
    struct EV_SEQ {
        enum Value : int { READY = 0, START = 1, ACT = 2, END = 3 };
    };
    // The template argument is READY, the first step. Step and frame counter come from StepSeq;
    // the fields added here are the show's own working data.
    struct EVENTSTR : games::shows::StepSeq<EV_SEQ::READY> {
        int idx_i = 0;  // reel in work
        int idx_j = 0;  // row in work
        engine::Vec3 wolf_org_pos{};
        engine::Vec3 target_pos{};
        int free_dir = 0;  // walking direction of the free-spin wolf: 0 leftward, 1 rightward
    };
    // A parabolic flight; t02 never starts one.
    struct MOVESTR {
        bool sw = false;
        engine::Vec3 start_pos{};
        engine::Vec3 end_pos{};
        float speed = 0;
        float parabola_addy = 0;
        float parabola_ypos = 0;
        float parabola_g = 0;
    };
    static constexpr int MAXSYMBOL = 14;
    static constexpr int kRows = 3;

    EVENTSTR EventStr;
    MOVESTR MoveStr;
    // Fourteen names fill the array exactly. A shorter list would leave null pointers at its end,
    // and a longer one would not compile, so MAXSYMBOL has to change together with the list.
    std::array<const char*, MAXSYMBOL> symbol_clip_name{"symbol_r01", "symbol_r02", "symbol_r03", "symbol_r04",
                                                        "symbol_r05", "symbol_r06", "symbol_r07", "symbol_r08",
                                                        "symbol_r09", "symbol_r10", "symbol_r0w", "symbol_r0b",
                                                        "symbol_rqb", "symbol_rqe"};
    // This grid and the four after it share one index order, [reel][row], so a single pair of
    // indices reaches every part of a cell's overlay.
    std::array<std::array<engine::Ref<engine::Animation>, kRows>, games::REEL_COUNT> EV_SYMBOL_ANI;
    std::array<std::array<engine::Ref<engine::SpriteRenderer>, kRows>, games::REEL_COUNT> ev_symbol_spt;
    std::array<std::array<engine::Ref<engine::SpriteRenderer>, kRows>, games::REEL_COUNT> ev_box_spt;
    std::array<std::array<engine::Ref<engine::ParticleSystem>, kRows>, games::REEL_COUNT> ev_effect_ptc;
    std::array<std::array<engine::Ref<engine::ParticleSystem>, kRows>, games::REEL_COUNT> ev_boom_ptc;
    // One per reel and not per cell, so it takes the reel index alone.
    std::array<engine::Ref<engine::Animation>, games::REEL_COUNT> EV_BIG_WILD_ANI;
    engine::Ref<engine::ParticleSystem> ev_big_wild_ptc;
    engine::Ref<engine::ParticleSystem> ev_kind3_ptc;
    engine::Ref<engine::Animation> EV_RABBIT_ANI;
    engine::Ref<engine::Animation> EV_RAT_ANI;
    engine::Ref<engine::GameObject> ev_wolf_obj;
    engine::Ref<engine::Animator> ev_free_wolf_ani;

    void BeginScript() override;
    void Reset() override;
    void SetEvent() override;
    bool EventAction() override;
    // One frame of the free-spin wolf; true when it has left the window.
    bool FreeEventAction();
    void FreeEventWolfSet(bool sw);
    void EventObjectStatusOff() override;
    void SetSymbolKind(int i, int j, int kind, int frame);
    // Reports false in every step, so a caller cannot tell from it whether the show is running.
    bool GetEventStatus() const override { return false; }
    void SetMoveParabola(engine::Vec3 target, engine::Vec3 start, float high, float speed);
    engine::Vec3 MoveToDesParabola(engine::Vec3 position);

    // The x of reel i's centre.
    static float ReelX(int i) { return float(i) * 1.005f - 2.01f; }

private:
    bool Event01();
    bool Event02();
    bool Event03();
    void overlay_on(int i, int r, const char* clip);
    games::GameBuilder& builder() const;
    t02_yego* yego() const;
};

class t02_yego : public games::GamePreview {
public:
    ENGINE_CLASS(t02_yego);
    // This sequence starts from the plain number 0 and has no step enum here. The running flag
    // act_sw is inherited from StepSeq.
    struct YEGOSTR : games::shows::StepSeq<0> {
        // White with alpha 0, so the tint begins fully transparent.
        engine::Rgba ycolor{1, 1, 1, 0};
        int count = 0;
        float move_speed = 10;
        engine::Vec3 traget_pos{};
        float symbol_color = 1;
        // Holds as many positions as bg_yego_ani has animators; the two sizes should change
        // together.
        std::array<engine::Vec3, 5> yego_obj_org_pos{};
        engine::Vec3 wolf_org_pos{};
    };
    YEGOSTR YegoStr;
    engine::Ref<engine::Animator> ev_wolf_right_ani;
    engine::Ref<engine::SpriteRenderer> ev_wolf_right_spt;
    engine::Ref<engine::SpriteRenderer> ev_wolf_right_efx_spt;
    engine::Ref<engine::ParticleSystem> ev_wolf_succ_ptc;
    engine::Ref<engine::ParticleSystem> ev_wolf_yego_up_ptc;
    std::array<engine::Ref<engine::Animator>, 5> bg_yego_ani;
    engine::Ref<engine::Animation> MAINFUNC_ANI;

    void BeginScript() override;
    void StartSet() override;
    void FrameUpdate() override;
    void Action();
    void MainFuncAni(const char* name);
    void YegoWolfSet(bool sw);
    // Clears the running flag and nothing else; the step, the frame count and the stored positions
    // keep their values.
    void Reset() { YegoStr.act_sw = false; }

private:
    void shiver();
    void glow(float step);
    void release();
    t02_event1* event() const;
    t02_bgact* bg() const;
};

class t02_bgact : public games::GameBgact {
public:
    ENGINE_CLASS(t02_bgact);
    struct BGMOVE {
        bool cam_move_sw = false;
        engine::Vec3 cam_org_pos{};
        engine::Vec3 cam_target_pos{};
        engine::Vec3 move_target_pos{};
    };
    BGMOVE BgMove;
    engine::Ref<engine::GameObject> BG_CENTER_OBJ;
    engine::Ref<engine::GameObject> bg_light_obj;
    engine::Ref<engine::GameObject> bgCam;

    void BeginScript() override;
    void FrameUpdate() override;
    void SetCamTargetPos(bool sw, int type);
    void BgKindSet(int kind) override;
    void BgLightOnOff(bool sw) override;
};
