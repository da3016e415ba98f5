#pragma once
// t18's shows: the event layer over the middle reels (t18_event1), which
// reveals the wilds the builder laid after the reels stop: the covers of
// the event cells open, a wild flies into each of them one after another
// and at the end the reel faces turn wild under a white flash. Three shows:
// the stone drop (also on every free spin), the rolling stone, which rolls
// over the wholly wild middle reels and bursts on the first one that is
// not, and the caveman's punch on all 12 middle cells. The preview, which
// nothing starts (t18_yego), and the background with its slow sway and its
// normal and free looks (t18_bgact).
// Every step of a show counts its own frames from 1; the counter starts
// again when the step changes.
#include <array>

#include "engine/components.h"
#include "engine/vec.h"
#include "games/common/show_helpers.h"
#include "games/t18/t18_def.h"

class t18_event1 : public games::GameEvent {
public:
    ENGINE_CLASS(t18_event1);
    struct EV_SEQ {
        enum Value : int { READY = 0, START = 1, ACT = 2, ADDWIN = 3, END = 4 };
    };
    static constexpr int kRows = 4;
    // Every show: the frame of its first step at which it begins, the frame
    // of the wilds' step from which they fly, and the frame of the end step
    // at which the faces turn wild.
    static constexpr int kReadyFrames = 60;
    static constexpr int kFlightFrom = 120;
    static constexpr int kFacesAt = 60;
    // The white flash fades by this much a frame.
    static constexpr float kFlashFade = 0.05f;
    // The flying wilds' speed (units a second) and turn (degrees a frame).
    static constexpr float kWildSpeed = 25;
    static constexpr float kWildTurn = 15;
    // The rolling stone: the frame of a reel's step at which it bursts or
    // rolls on, and where it heads past each wholly wild reel.
    static constexpr int kRollAt = 180;
    static constexpr std::array<float, 4> kRollX{2.2f, 2.7f, 3.2f, 7.0f};
    // The caveman's punch: the frame that lands it, and the last one.
    static constexpr int kPunchHitFrame = 6;
    static constexpr int kPunchLastFrame = 8;
    static constexpr int kWalkLastFrame = 7;
    // The caveman's sprite frame moves on every this many frames.
    static constexpr int kManFrameTime = 3;
    template <class T>
    using Cells = std::array<std::array<engine::Ref<T>, kRows>, games::REEL_COUNT>;

    struct EVENTSTR : games::shows::StepSeq<EV_SEQ::READY> {
        int idx_i = 0;  // the reel the rolling stone is at
        int idx_j = 0;
        std::array<int, 3> hit_su{};
        float reel_al = 1;
        engine::Vec3 target_pos{};  // where the stone or the caveman heads, in its parent
        std::array<std::array<engine::Vec3, kRows>, games::REEL_COUNT> symbol_org_pos{};
        engine::Vec3 stone_ptc_org_pos{};
        engine::Vec3 stone_org_pos{};  // where the dropping stone starts
        engine::Vec3 caveman_org_pos{};
        int man_ani_type = -1;  // 0 walking, 1 punching, -1 still
        int man_flame_dly = 0;
        int man_walk_flame = 0;
        // The white flash of the end step (its alpha) while it is up.
        bool flash_sw = false;
        float flash_al = 0;
    };

    EVENTSTR EventStr;
    Cells<engine::Animation> EV_SYMBOL_ANI;
    Cells<engine::ParticleSystem> ev_efx_ptc;
    Cells<engine::SpriteRenderer> ev_symbol_spt;
    Cells<engine::SpriteRenderer> ev_cover_spt;
    Cells<engine::SpriteRenderer> ev_box_spt;
    engine::Ref<engine::Animation> EVENT_OBJ_ANI;
    engine::Ref<engine::SpriteRenderer> ev_white_spt;
    engine::Ref<engine::Animation> EV_YEGO_ANI;
    engine::Ref<engine::GameObject> ev_stone_spt;
    engine::Ref<engine::SpriteRenderer> ev_caveman_spt;
    engine::Ref<engine::ParticleSystem> ev_stone_ptc;

    void BeginScript() override;
    // On the build's acceptance, before the reels move: the covers close,
    // the event cells' wilds wait, and a stone drop's stone comes in.
    void SetEvent01();
    // Each frame: the stone turns slowly while it is in view.
    void FrameUpdate() override;
    // After the reels stop: the show of the spin's event starts.
    void SetEvent() override;
    // One frame of the show; true when it is over (at once for a kind the
    // game does not have).
    bool EventAction() override;
    // Hides every flying wild.
    void EventObjectStatusOff() override;
    // The covers' art: "ev_cover_free" for type != 0, else "ev_cover_normal".
    void SetEventCoverKind(int type);
    // One frame of the flying wilds: the first event cell whose wild has
    // not landed flies on or lands; true once every wild has landed.
    bool EventWildMove(float speed);
    // Shows (sw) or hides the covers of the event cells.
    void Event01CoverOpen(bool sw);

private:
    using Step = bool (t18_event1::*)();
    // One frame of a show of the steps ready, start and act, then the end
    // step; each step is done when it returns true.
    bool Steps(Step ready, Step start, Step act);
    bool Event01();
    bool Event02();
    bool Event03();
    bool Event01Ready();
    bool Event01Start();
    bool Event02Ready();
    bool Event02Start();
    bool Event03Ready();
    bool Event03Start();
    bool Event03Act();
    // The wilds' step of every show (they fly from kFlightFrom on).
    bool EventAct();
    // The end step of every show: the faces turn wild at kFacesAt under the
    // flash; true once the flash has faded.
    bool EventEnd();
    void SetEvent02();
    void SetEvent03();
    void CaveManAni();
    void CaveManSprite() const;
    // The stone bursts where it stands.
    void StoneBurst() const;
    // The stone leaves: the group hidden, the stone back to its own size.
    void StoneOff() const;
    // The stone at the start of its drop, shown without the caveman.
    void StoneIn() const;
    bool Moves(const engine::Ref<engine::GameObject>& o, float speed) const;
    bool EventCell(int i, int j) const;
    bool WholeReel(int i) const;
    void CoverReel(int i, bool sw, bool event_cells_only);
    games::GameBuilder& builder() const;
};

// t18 has no preview: nothing starts it, nothing holds the reels.
class t18_yego : public games::GamePreview {
public:
    ENGINE_CLASS(t18_yego);
};

class t18_bgact : public games::GameBgact {
public:
    ENGINE_CLASS(t18_bgact);
    // The ends of the background's sway.
    static constexpr engine::Vec3 kSwayRight{0.58f, 0, 0};
    static constexpr engine::Vec3 kSwayLeft{-0.58f, 0, 0};
    static constexpr float kSwaySpeed = 0.1f;
    engine::Vec3 bg_target_pos = kSwayRight;
    engine::Ref<engine::GameObject> BG_CENTER_OBJ;
    engine::Ref<engine::GameObject> BG_NORMAL_OBJ;
    engine::Ref<engine::GameObject> BG_FREE_OBJ;

    void BeginScript() override;
    void BgKindSet(int kind) override;
    void FrameUpdate() override;
};
