#pragma once
// t18's shows: the event layer over the middle reels (t18_event1), which
// reveals the wilds the builder laid after the reels stop: the covers open,
// the wilds fly into their cells one by one and the faces turn wild at the
// end (the stone drop, also on every free spin; the rolling stone, which
// bursts on the first reel it does not turn wholly wild; the caveman's
// punch on all 12 cells); the preview, which t18 does not have (t18_yego),
// and the background with its veil and normal and free looks (t18_bgact).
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
    // The frame of the flash after which a show is over, and the frames
    // between the last landing and the faces turning wild.
    static constexpr int kFacesDelay = 60;
    static constexpr int kFlashFrames = 20;
    // The last punch frame, and the first one that lands the punch.
    static constexpr int kPunchLastFrame = 8;
    static constexpr int kPunchHitFrame = 6;
    // Where the rolling stone leaves the window after three wild reels.
    static constexpr float kRollOutX = 7.0f;
    template <class T>
    using Cells = std::array<std::array<engine::Ref<T>, kRows>, games::REEL_COUNT>;

    struct EVENTSTR : games::shows::StepSeq<EV_SEQ::READY> {
        int idx_i = 0;  // the reel the rolling stone is at
        int idx_j = 0;
        float reel_al = 1;
        int punch_frame = 0;
        bool faces_wild = false;
        engine::Vec3 target_pos{};
        engine::Vec3 stone_org_pos{};
        engine::Vec3 caveman_org_pos{};
        std::array<std::array<engine::Vec3, kRows>, games::REEL_COUNT> symbol_org_pos{};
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
    // On the build's acceptance: the spin-start part of the show begins.
    void SetEvent01();
    // After the reels stop: the show of the spin's event starts.
    void SetEvent() override;
    // One frame of the show; true when it is over (at once for a kind the
    // game does not have).
    bool EventAction() override;
    void EventObjectStatusOff() override;
    // The covers' art: 1 inside free spins, 0 outside.
    void SetEventCoverKind(int kind);

private:
    bool Event01();
    bool Event02();
    bool Event03();
    // One flying wild toward the next cell of `reels` whose wild has not
    // landed; true once none is left in them.
    bool FlyNext(int first, int last);
    // Every wild of reel i lands at once.
    void LandReel(int i);
    void Land(int i, int j);
    // The faces turn wild kFacesDelay frames after the last landing, and
    // the show ends when the flash has faded.
    bool Finish(int d);
    bool Pending(int i, int j) const;
    void shake() const;
    void sound(int slot) const;
    games::GameBuilder& builder() const;
};

// t18 has no preview: nothing holds the reels and nothing plays.
class t18_yego : public games::GamePreview {
public:
    ENGINE_CLASS(t18_yego);
};

class t18_bgact : public games::GameBgact {
public:
    ENGINE_CLASS(t18_bgact);
    engine::Ref<engine::GameObject> BG_CENTER_OBJ;
    engine::Ref<engine::GameObject> BG_NORMAL_OBJ;
    engine::Ref<engine::GameObject> BG_FREE_OBJ;

    void BeginScript() override;
    void BgKindSet(int kind) override;
    void FrameUpdate() override;
};
