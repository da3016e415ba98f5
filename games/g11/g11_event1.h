#pragma once
// Game g11's event show, played once all reels stand (state 14). Pushes
// (kinds 1-3): after a rumble, reel by reel, a meteor flies at each reel to
// be pushed, strikes its top or bottom edge and the reel moves on, slowing
// down, by exactly the faces that bring its whole wild stack into the
// window. The big meteor (kind 4): the reel frame zooms in, the meteor comes
// in and crashes through the window, the struck cells turn wild and a yellow
// flash follows. Both end with the reel frame eased back home.
#include <array>

#include "engine/components.h"
#include "engine/vec.h"
#include "games/common/module_frame.h"
#include "games/common/show_helpers.h"

class g11_event1 : public games::GameEvent {
public:
    ENGINE_CLASS(g11_event1);
    static constexpr int kReels = 5;

    struct EV_SEQ {
        enum Value : int {
            READY = 0,
            START = 1,
            ACT = 2,
            ADDWIN = 3,
            END = 4,
        };
    };
    struct EVENTSTR : games::shows::StepSeq<EV_SEQ::READY> {
        int index = 0;       // the reel being served
        float speed = 0;     // push speed, thousandths of a unit per frame
        std::array<bool, kReels> countup{};
        std::array<engine::Vec3, kReels> meteor_org_pos{};
        std::array<engine::Vec3, kReels> meteor_target_pos{};
        engine::Vec3 big_meteor_org_pos{};
        engine::Vec3 mreel_org_pos{};
    };
    EVENTSTR EventStr;

    // Push speeds: the strike's, its slow-down per frame and the slowest.
    static constexpr float kPushSpeed = 200;
    static constexpr float kPushSlowDown = 5;
    static constexpr float kPushMinSpeed = 25;
    // Units per second: a meteor's flight, the big meteor's crash through
    // the window, the reel frame's move after the crash.
    static constexpr float kMeteorSpeed = 15;
    static constexpr float kBigCrashSpeed = 20;
    static constexpr float kFrameAfterCrashSpeed = 5;
    // An object has arrived within this squared distance.
    static constexpr float kArrived = 1e-10f;
    // A flight that has not arrived after this many frames of its step (a
    // frame time of 0 would keep it still) is put on its target.
    static constexpr int kFlightBound = 1200;

    std::array<engine::Ref<engine::GameObject>, kReels> ev_meteor_obj;
    std::array<engine::Ref<engine::ParticleSystem>, kReels> ev_symbol_efx_ptc;
    engine::Ref<engine::GameObject> ev_big_meteor_obj;
    engine::Ref<engine::ParticleSystem> ev_big_boom_ptc;
    engine::Ref<engine::GameObject> REELFRAME;
    engine::Ref<engine::GameObject> EVENT3D;

    void BeginScript() override;
    // Prepares the event of the builder's kind (all reels stand).
    void SetEvent() override;
    // One frame of the event; true on the frame it has ended (the main
    // class's event state steps it).
    bool EventAction() override;
    // Every shown meteor turns.
    void FrameUpdate() override;
    // The meteors hidden (every spin start).
    void Reset() override;

    bool EventUpDownReady();
    void EventUpDownStart();
    bool EventWildReady();
    void EventWildStart();
    bool EventWildAct();
    // One frame of reel i's push (dir 0 down, 1 up); true on the frame it
    // has moved its steps.
    bool MoveUpDownSymbol(int i, int dir);
    // obj eased by a speed-th of the way to target, or target itself within
    // end_dis.
    static engine::Vec3 MoveToDes(engine::Vec3 target_pos, engine::Vec3 obj_pos, float speed, float end_dis);
    // obj moved straight toward target by speed x frame time, not past it.
    static engine::Vec3 MoveToDesSpeed(engine::Vec3 target_pos, engine::Vec3 obj_pos, float speed);

private:
    int kind() const;
    WILD_STR& cell(int i) const;
    void frame_to(engine::Vec3 p);
    void frame_ease(engine::Vec3 target);
    // A flight step's bound: true (and logged) once the step has run too long.
    bool flight_overdue(const char* what);
};
