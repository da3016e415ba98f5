#pragma once
// t24's shows: the lightning preview (t24_yego), which holds the reels,
// strikes the outer reels and then reels 1 and 3, and leads into the fighter
// show or ends as a teaser; the fighter show (t24_event1), in which the
// fighter runs in, attacks reel 2 (the only thing that releases it) and
// poses for the win, takes a hit, or, for a strike win, comes back for a
// second attack that turns reel 2's middle symbol; and the background
// (t24_bgact) with its fog, its darkening to a limit, its light and a drift
// whose speed the preview raises. Every step counts its own frames from 1.
#include <array>
#include <string_view>

#include "engine/components.h"
#include "engine/vec.h"
#include "games/common/show_helpers.h"
#include "games/t24/t24_def.h"

class t24_event1;
class t24_bgact;

class t24_yego : public games::GamePreview {
public:
    ENGINE_CLASS(t24_yego);
    struct YEGOSTR : games::shows::StepSeq<YEGO_SEQ::END> {
        int kind = 0;  // the fighter's attack drawn for the show (0-3)
    };
    // The frames of the lightning run.
    static constexpr int kOuterBolts = 30;
    static constexpr int kOuterStrike = 270;
    static constexpr int kInnerBolts = 330;
    static constexpr int kInnerStrike = 510;
    static constexpr int kRunEnd = 750;
    // The frames before the show starts, in free spins before its draw, and
    // of the finish.
    static constexpr int kShowAfter = 120;
    static constexpr int kFreeWait = 30;
    static constexpr int kFinish = 30;

    YEGOSTR YegoStr;
    std::array<engine::Ref<engine::ParticleSystem>, 2> yego_thunder_ptc;
    std::array<engine::Ref<engine::ParticleSystem>, 2> yego_bolt_ptc;
    std::array<engine::Ref<engine::ParticleSystem>, 3> ev_yego_bg_ptc;

    void BeginScript() override;
    void StartSet() override;
    void FrameUpdate() override {
        if (YegoStr.act_sw) Action();
    }
    void Action();
    // The lightning run of the base game; true on the frame it ends.
    bool YegoFirst();
    void Reset() { YegoStr.act_sw = false; }
    bool YegoStat() const { return YegoStr.act_sw; }

private:
    void draw_kind();
    void background_particles();
    void place(const engine::Ref<engine::ParticleSystem>& p, engine::Vec3 at) const;
    void strike(int first, int second);
    t24_event1& event() const;
    t24_bgact& bg() const;
};

class t24_event1 : public games::GameEvent {
public:
    ENGINE_CLASS(t24_event1);
    struct EV_SEQ {
        enum Value : int { READY = 0, START = 1, ACT = 2, REACT = 3, END = 4 };
    };
    struct EVENTSTR : games::shows::StepSeq<EV_SEQ::END> {
        int act_seq = 0;   // the step's own sub-step
        int act_kind = 0;  // the attack (0: no fighter)
        engine::Vec3 girl_org_pos{};
        engine::Quat girl_org_angle{};
        engine::Quat target_angle{};
        engine::Vec3 target_pos{};
        bool react_sw = false;  // a strike win: the second attack follows
    };
    // The attack clip's time (seconds) at which it hits: kinds 1 and 2, kind 3.
    static constexpr float kHitAt = 0.1f;
    static constexpr float kHitAt3 = 0.8f;

    EVENTSTR EventStr;
    engine::Ref<engine::Animation> EV_GIRL_ANI;
    std::array<std::array<engine::Ref<engine::ParticleSystem>, 3>, games::REEL_COUNT> ev_effect_ptc;
    engine::Ref<engine::ParticleSystem> ev_hit01_ptc, ev_hit02_ptc, ev_hit03_ptc, ev_reaction_ptc, ev_final_win_ptc;
    std::array<engine::Ref<engine::ParticleSystem>, 2> ev_girl_come_ptc;

    void BeginScript() override;
    // The show of attack `kind` starts (the preview calls it).
    void SetEvent(int kind);
    void SetEvent() override { SetEvent(0); }
    bool EventAction() override;
    void SetEventEfx(int i, int type) const;
    void EventSymbolWinAni() const;
    void EventSymbolChange() const;

private:
    bool Event01();
    void SetEvent01();
    bool Event01Ready();
    bool Event01Start();
    bool Event01Act();
    bool Event01ReAct();
    void next(int seq);
    bool win() const;
    void release_reel2() const;
    void hit_clip_done(int kind);
    // The fighter's motion toward its targets; each is true once there.
    bool move(float speed) const;
    bool turn(float degrees_per_second) const;
    bool reached() const;
    bool position_reached() const;
    void fade(std::string_view clip) const;
    void show_girl(bool on) const;
    void place_girl(engine::Vec3 at, engine::Quat rot) const;
    engine::Vec3 rest(float x, float z) const { return {x, EventStr.girl_org_pos.y, z}; }
    static const char* attack_clip(int kind);
};

class t24_bgact : public games::GameBgact {
public:
    ENGINE_CLASS(t24_bgact);
    struct BGMOVE {
        int dir = 0;
        float move_speed = 0.1f;
        engine::Vec3 bg_target_pos{0, 0, 4};
    };
    BGMOVE BgMove;
    engine::Ref<engine::GameObject> BG_CENTER_OBJ;
    engine::Ref<engine::GameObject> bg_normal_spt;
    engine::Ref<engine::GameObject> bg_free_spt;

    void BeginScript() override;
    void FrameUpdate() override;
    void BgKindSet(int kind) override;
    // The drift's speed: 1 slow (faster in free spins), 2 fast, other still.
    void BgMoveSpeedSet(int type);
};
