#pragma once
// t12's shows, all played while the reels spin. t12_event1: the card box
// that a fish brings in, counts up to the wilds it sends into their cells
// (kind 1) or to the multiplier (kind 2) and goes home, and the whale that
// swims past for eleven seconds (kind 3) and whose reels raise a tall wild
// as they land; in free spins the box stays in the middle and only turns,
// counts and sends its wilds. t12_yego runs the show as the preview and
// moves the reel frame aside for the box. t12_bgact drifts the scenery and
// colours it for free spins. Every step counts its frames from 1; the
// counter starts again when the step changes; every motion by frame time
// lands within a bound of frames.
#include <array>

#include "engine/components.h"
#include "engine/vec.h"
#include "games/common/show_helpers.h"
#include "games/t12/t12_def.h"

class t12_event1 : public games::GameEvent {
public:
    ENGINE_CLASS(t12_event1);
    struct EV_SEQ {
        enum Value : int { READY = 0, START = 1, ACT = 2, ADDWIN = 3, END = 4 };
    };
    static constexpr int kRows = 4;
    template <class T>
    using Cells = std::array<std::array<engine::Ref<T>, kRows>, games::REEL_COUNT>;

    struct EVENTSTR : games::shows::StepSeq<EV_SEQ::END> {
        int idx_i = 0;
        int idx_j = 0;
        engine::Vec3 card_target_pos{};
        engine::Vec3 card_org_pos{};
        bool card_down_sw = false;  // the box glides home outside a show
        std::array<std::array<engine::Vec3, kRows>, games::REEL_COUNT> symbol_org_pos{};
        int ev_wild_su = 0;   // the number on the box
        int ev_wild_max = 0;  // wild cells of a kind-1 event
        engine::Vec3 ev3_org_pos{};
        float ev3_timer = 0;  // seconds since the whale set off
        int ev3_frames = 0;   // frames since then
        int move_frames = 0;  // frames the box or the faces have been moving
    };

    EVENTSTR EventStr;
    Cells<engine::GameObject> EV_SYMBOL_ANI;
    Cells<engine::SpriteRenderer> ev_symbol_spt;
    Cells<engine::SpriteRenderer> ev_box_spt;
    std::array<engine::Ref<engine::ParticleSystem>, 3> ev_big_boom_ptc;  // reels 2-4
    std::array<std::array<engine::Ref<engine::ParticleSystem>, kRows>, 3> ev_symbol_ptc;
    engine::Ref<engine::GameObject> EV_CARD_KIND_OBJ;
    engine::Ref<engine::Text> ev_kind_txt;
    engine::Ref<engine::ParticleSystem> ev_card_start_ptc, ev_card_hit_ptc;
    engine::Ref<engine::Animation> EV_FISH_ANI;
    engine::Ref<engine::GameObject> ev3_whale_obj;

    void BeginScript() override;
    void SetEvent() override;
    // One frame of the show of cbox.event1kind; true when it is over (at
    // once for a kind without a show).
    bool EventAction() override;
    void EventObjectStatusOff() override;
    void FrameUpdate() override;

    // 0: the box flies in (true on arrival); 1: it goes home (true once
    // home; a hidden box is home).
    bool EventCardSet(int kind);
    void EventCardRotate();
    // At the change into free spins (0) the box stands in the middle; out
    // of them (1) it is back at its place, hidden.
    void FreeEventCardSet(int kind);
    void EventCardDownSet();
    // Reel i of a whale spin lands: its wild column rises when it was marked.
    void Event3ReelAllWildSet(int i);

private:
    bool Event01();
    bool Event02();
    bool Event03();
    // The box's entry, the same for both card shows: true when it is over.
    bool CardReady(int d, bool wilds);
    // The box's way home after a base-game show (its music stopping as it
    // sets off, or once it is home); true when it is over.
    bool CardEnd(int d, bool music_to_home);
    void BoxStop(bool wilds);
    void CountStep();
    void Flash();
    bool WildsFly(int d);
    void Fish(const char* name);
    void ShowNumber(int n);
    games::GameBuilder& builder() const;
    void FramePos(bool shifted);
};

class t12_yego : public games::GamePreview {
public:
    ENGINE_CLASS(t12_yego);
    struct YEVO_SEQ {
        enum Value : int { READY = 0, START = 1, MISS = 2, SUCCESS = 3, EVENT_START = 4, END = 5 };
    };
    struct YEGOSTR : games::shows::StepSeq<YEVO_SEQ::END> {
        int kind = 0;
        engine::Vec3 org_pos{};
    };
    YEGOSTR YegoStr;
    engine::Ref<engine::GameObject> REELFRAME, EVENT1_, EV_SYMBOL_EFX, FREE_PTC_EFX;

    void BeginScript() override;
    void StartSet() override;
    void FrameUpdate() override;
    void Action();
    // Free spins (and a card show): the reel frame and the event layers
    // 1.1 units to the left; else back at the reel frame's place.
    void SetFramePos(bool freesw);
};

class t12_bgact : public games::GameBgact {
public:
    ENGINE_CLASS(t12_bgact);
    engine::Vec3 bg_target_pos{-0.45f, 0, 0};
    engine::Vec3 bg_cam_target_pos{};
    engine::Ref<engine::GameObject> BG_CENTER_OBJ;
    engine::Ref<engine::Light> bg_light_obj;
    engine::Ref<engine::Camera> BGCam_obj;

    void BeginScript() override;
    void FrameUpdate() override;
    void BgKindSet(int kind) override;
};
