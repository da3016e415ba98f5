#pragma once
// t09's shows: the event class (t09_event1: the expanding wilds with the
// running herd after the stop, the mammoth breaking the ice over reels 0-1
// and the paired reels' small covers while the reels spin, and the free
// spins' flying spark), the preview that plays the two shows of a held spin
// and moves the reel frame for the free spins (t09_yego), and the background
// with its veil, snow, aurora, light and drifting centre (t09_bgact). Every
// step of a show counts its own frames from 1; the counter starts again
// when the step changes.
#include <array>

#include "engine/components.h"
#include "engine/vec.h"
#include "games/common/show_helpers.h"
#include "games/t09/t09_def.h"

class t09_event1 : public games::GameEvent {
public:
    ENGINE_CLASS(t09_event1);
    struct EV_SEQ {
        enum Value : int { READY = 0, START = 1, ACT = 2, ADDWIN = 3, END = 4 };
    };
    static constexpr int kRows = 4;
    // Frames a walk or a flight may take before it is put on its target.
    static constexpr int kMoveBound = 1200;
    template <class T>
    using Cells = std::array<std::array<engine::Ref<T>, kRows>, games::REEL_COUNT>;

    struct EVENTSTR : games::shows::StepSeq<EV_SEQ::READY> {
        int idx_i = 0;  // the reel or cover in work
        int idx_j = 0;
        engine::Vec3 ev_mem_org_pos{};
        engine::Vec3 ev_free_org_pos{};
        std::array<std::array<engine::Vec3, kRows>, games::REEL_COUNT> symbol_org_pos{};
        engine::Vec3 mem_group_org_pos{};
        engine::Vec3 ev_target_pos{};
        int ice_aninum = 0;  // hits on the big cover so far
        int ice_anidly = 0;  // frames since the last hit
        int ev2_jum = 0;     // the mammoth's count shown so far, points per level
        int ev2_jum_add = 0;
        int ev2_max_cnt = 0;  // hits of this show
        int moved = 0;        // frames of the current walk or flight
    };

    EVENTSTR EventStr;
    Cells<engine::Animation> EV_SYMBOL_ANI;
    Cells<engine::SpriteRenderer> ev_symbol_spt;
    Cells<engine::SpriteRenderer> ev_box_spt;
    std::array<engine::Ref<engine::Animation>, games::REEL_COUNT> EV_BIG_SYMBOL_ANI;
    std::array<engine::Ref<engine::ParticleSystem>, kRows> ev_big_boom_ptc;
    engine::Ref<engine::Animator> ev_memmoth_ani;
    engine::Ref<engine::ParticleSystem> ev_reel_hit_ptc;
    engine::Ref<engine::GameObject> EV_MEMMOTHS_GROUP;
    engine::Ref<engine::Animation> EV_COVER_ANI;
    std::array<engine::Ref<engine::Animation>, 3> EV_COVER345_ANI;
    engine::Ref<engine::ParticleSystem> ev_12reel_ptc;
    engine::Ref<engine::ParticleSystem> ev_12reel_boom_ptc;
    engine::Ref<engine::ParticleSystem> ev_345reel_ptc;
    engine::Ref<engine::ParticleSystem> ev_free_ptc;
    engine::Ref<engine::Animation> EV2_JUM_ANI;
    engine::Ref<engine::Text> ev2_jum_txt;

    void BeginScript() override;
    void SetEvent() override;
    // One frame of the base game's show of the spin's event kind; true when
    // it is over (at once for a kind the game does not have).
    bool EventAction() override;
    // One frame of the free spins' show; true when it is over.
    bool EventFreeSpin();
    // The free spins' spark plays (sw) or stops, at its rest position.
    void SetFreeSpinEvent(bool sw);
    void EventObjectStatusOff() override;

private:
    bool Event01();
    bool Event02();
    bool Event03();
    // The pieces of every reel whose wild landed gather on its topmost
    // landed wild.
    void GatherPieces();
    void ShowPieces(int i, bool on);
    // The reel's pieces walk home; true once all are there, then hidden and
    // the whole-reel wild shown.
    bool PiecesHome(int i);
    int TopWildRow(int i) const;
    int LowWildRow(int i) const;
    void Boom(int i, int row);
    // One walk step of `o` toward `to`; true on arrival (or at the frame
    // bound, put there).
    bool Walk(engine::GameObject* o, engine::Vec3 to, float speed);
    engine::GameObject* mammoth() const;
    void MammothTrigger(const char* name);
    void MammothCount();
    void Release(int i);
    games::GameBuilder& builder() const;
    int Rows(int i) const;
};

class t09_yego : public games::GamePreview {
public:
    ENGINE_CLASS(t09_yego);
    struct YEGOSTR {
        engine::Vec3 org_pos{};
        int seq = 0;
        bool act_sw = false;
    };
    YEGOSTR YegoStr;
    engine::Ref<engine::GameObject> REELFRAME;
    engine::Ref<engine::GameObject> EVENT3D;
    engine::Ref<engine::GameObject> FREE_PTC_EFX;

    void BeginScript() override;
    void StartSet() override;
    void FrameUpdate() override;
    void Action();
    // The reel frame and its followers shifted left for free spins (sw), or
    // back home.
    void SetFramePos(bool freesw);
};

class t09_bgact : public games::GameBgact {
public:
    ENGINE_CLASS(t09_bgact);
    engine::Vec3 bg_targ_pos{4.8f, 0, 0};
    engine::Ref<engine::GameObject> BG_CENTER_OBJ;
    engine::Ref<engine::GameObject> bg_light_obj;
    engine::Ref<engine::GameObject> BG_NORMAL_OBJ;
    engine::Ref<engine::GameObject> BG_FREE_OBJ;
    engine::Ref<engine::ParticleSystem> bg_snow_ptc;
    engine::Ref<engine::ParticleSystem> free_orora_ptc;

    void BeginScript() override;
    void BgKindSet(int kind) override;
    void BgLightOnOff(bool sw) override;
    // The veil step, then the centre's drift.
    void FrameUpdate() override;
};
