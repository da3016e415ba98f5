#pragma once
// t07's shows: the three wild shows of the ship's cannon (t07_event1, stepped
// in state 14 once the reels stand), the two figures and the caption board
// (t07_yego) and the background with its veil, normal and free looks, light
// and the rocking ship (t07_bgact). Every step of a show counts its own
// frames from 1; the counter starts again when the step changes.
#include <array>

#include "engine/components.h"
#include "engine/vec.h"
#include "games/common/show_helpers.h"
#include "games/t07/t07_def.h"

class t07_event1 : public games::GameEvent {
public:
    ENGINE_CLASS(t07_event1);
    struct EV_SEQ {
        enum Value : int { READY = 0, START = 1, ACT = 2, ADDWIN = 3, END = 4 };
    };
    static constexpr int kRows = 4;
    static constexpr int kVolleys = 3;
    // Frames a cannon ball may fly before it is put on its target.
    static constexpr int kFlightBound = 600;
    template <class T>
    using Cells = std::array<std::array<engine::Ref<T>, kRows>, games::REEL_COUNT>;
    template <class T>
    using PerReel = std::array<engine::Ref<T>, games::REEL_COUNT>;

    struct EVENTSTR : games::shows::StepSeq<EV_SEQ::READY> {
        int idx_i = 0;  // the volley or reel being fired
        int idx_j = 0;
        std::array<int, kVolleys> hit_su{};  // cells each random-wild volley reveals
        float reel_al = 1;                   // alpha of every reel symbol
        std::array<engine::Vec3, games::REEL_COUNT> target_pos{};
        std::array<std::array<engine::Vec3, 2>, games::REEL_COUNT> cannon_org_pos{};
    };
    // The first cannon ball of each reel in flight: the height its target
    // has come down to and the frames it has flown.
    struct BALL {
        bool flying = false;
        float height = 0;
        float drop = 0;
        float speed = 0;
        int frames = 0;
    };

    EVENTSTR EventStr;
    std::array<BALL, games::REEL_COUNT> balls{};
    engine::Ref<engine::Animation> MAINFUNC_ANI;
    Cells<engine::Animation> EV_SYMBOL_ANI;
    Cells<engine::SpriteRenderer> ev_symbol_spt;
    Cells<engine::SpriteRenderer> ev_box_spt;
    PerReel<engine::Animation> EV_BIG_SYMBOL_ANI;
    PerReel<engine::ParticleSystem> ev_boom_miss_ptc;
    PerReel<engine::ParticleSystem> ev_big_boom_ptc;
    std::array<std::array<engine::Ref<engine::GameObject>, 2>, games::REEL_COUNT> ev_cannon_ball;

    void BeginScript() override;
    // The record a show starts from, set as the reels all stand.
    void SetEvent() override;
    // One frame of the show of the spin's event kind; true when it is over
    // (at once for a kind the game does not have).
    bool EventAction() override;
    void EventObjectStatusOff() override;
    // sw false dims every reel symbol by 0.05 a frame down to 0.2, sw true
    // brightens it back to 1.
    void SetEventMainSymbol(bool sw);
    // The reel frame moves aside and the ship turns to fire (sw), or turns
    // back.
    void EventCamFireMode(bool sw);

private:
    bool Event01();
    bool Event02();
    bool Event03();
    // The ready step every show shares (360 frames); true at its end.
    bool EventReady(int d);
    // The end step: the ship turns back at `turn_back`, the reels brighten
    // from frame 60, and at `last` the wild faces replace the overlays.
    bool EventEnd(int d, int turn_back, int last);
    void SetEvent01();
    void SetEvent02();
    void SetEvent03();
    void Caption();
    // Fires reel i's first ball; one frame of every ball in flight, calling
    // `landed(i)` for each that comes down.
    void Fire(int i, float drop, float speed);
    template <class F>
    void FlyBalls(F landed);
    bool BallsFlying() const;
    // A hit: the boom, the shake and the yellow flash.
    void Hit();
    void RevealRandomCells(int n);
    void Overlay(int i, int j);
    games::GameBuilder& builder() const;
};

class t07_yego : public games::GamePreview {
public:
    ENGINE_CLASS(t07_yego);
    // The figures' and the caption board's moves.
    enum Ani : int {
        LEFT_COME = 0,
        RIGHT_COME = 1,
        CHEER = 2,
        CAPTION_COME = 3,
        SYMBOL_CAPTION_COME = 4,
        CAPTION_OUT = 5,
    };
    // The captions.
    enum Caption : int { RANDOM_WILD = 0, SYMBOL_WILD = 1, REEL_WILD = 2 };
    engine::Ref<engine::Text> yego_text;
    engine::Ref<engine::SpriteRenderer> yego_ev2_symbol_spt;
    engine::Ref<engine::Animation> YEGO_SYM_ANI1;
    engine::Ref<engine::Animation> YEGO_SYM_ANI2;
    engine::Ref<engine::Animation> YEGO_SUCCE_ANI;

    void BeginScript() override;
    void YegoSymbolAni(int kind);
    void YegoSymbolTextSet(int kind);
    // A figure that came in leaves.
    void YegoSymbolAniReset();
};

class t07_bgact : public games::GameBgact {
public:
    ENGINE_CLASS(t07_bgact);
    struct SHIP {
        bool ship_move_sw = false;       // the ship turns toward its target
        engine::Vec3 ship_target_rot{};  // Euler angles in degrees
        float ship_idle_value = 0;       // phase of the rocking
    };
    SHIP Ship;
    engine::Ref<engine::GameObject> BG_SHIP_OBJ;
    engine::Ref<engine::Light> bg_light_obj;
    engine::Ref<engine::GameObject> BG_NORMAL_OBJ;
    engine::Ref<engine::GameObject> BG_FREE_OBJ;

    void BeginScript() override;
    void BgKindSet(int kind) override;
    // The veil step; then the ship rocks, or during an event turns toward
    // its target.
    void FrameUpdate() override;
    // The ship's target rotation (Euler angles in degrees).
    void BgTargetPosSet(float x, float y, float z);
};
