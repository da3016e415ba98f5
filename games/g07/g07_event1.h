#pragma once
// Game g07's event shows, driven by the preview while reels 1-4 spin.
//
// The car drives along reels 1 to 4, stopping at each: on a reel the
// builder chose it drops a box that flies onto the reel, from which frame
// the reel spins on showing only 12s; at the others it raises a puff of
// smoke. It leaves to the right.
// The balloon drops one box onto the centre cell the builder chose; the
// struck cells then show 12s as event symbols over the spinning reels
// until state 14 puts the 12s into the landed faces.
#include <array>
#include <string>

#include "engine/components.h"
#include "engine/vec.h"
#include "games/common/module_frame.h"
#include "games/common/parabola_flight.h"
#include "games/common/show_helpers.h"

class g07_event1 : public games::GameEvent {
public:
    ENGINE_CLASS(g07_event1);
    static constexpr int kReels = 5;
    static constexpr int kRows = 3;
    // The reels' x positions the car stops at.
    static constexpr std::array<float, kReels> kReelX{-2.01f, -1.005f, 0.0f, 1.005f, 2.01f};

    struct EV_SEQ {
        enum Value : int { READY = 0, START = 1, ACT = 2, ADDWIN = 3, END = 4 };
    };
    struct EVENTSTR : games::shows::StepSeq<EV_SEQ::READY> {
        engine::Vec3 camera_org_pos{};
        int point_count = 0;                 // the reel the car has reached
        std::array<int, kReels> car_symbol{-1, -1, -1, -1, -1};
        engine::Vec3 quarnzib_org_pos{};
        engine::Vec3 quarnzib_target_pos{};  // where the falling box lands
        int reel_idx = 0;                    // the reel of the box in the air
        engine::Vec3 obj_target_pos{};       // where the car drives to
        std::string temp_sym;
    };
    struct MOVESTR : games::ParabolaFlight {
        float cam_speed = 0;
    };
    EVENTSTR EventStr;
    MOVESTR MoveStr;

    std::array<std::array<engine::Ref<engine::ParticleSystem>, kRows>, kReels> change_ptc;
    engine::Ref<engine::ParticleSystem> ev_quarnzib_come_ptc;
    engine::Ref<engine::ParticleSystem> ev_quarnzib_miss_ptc;
    engine::Ref<engine::ParticleSystem> ev_quarnzib_stop_ptc;
    engine::Ref<engine::ParticleSystem> ev_quarnzib_drop_ptc;
    engine::Ref<engine::Animation> EV_QUARN_ZIB_ANI;
    engine::Ref<engine::GameObject> quarn_zib_obj;
    std::array<std::array<engine::Ref<engine::Animation>, kRows>, kReels> EV_SYMBOL_ANI;
    std::array<std::array<engine::Ref<engine::SpriteRenderer>, kRows>, kReels> ev_symbol_spt;
    engine::Ref<engine::GameObject> yego_car_obj;
    engine::Ref<engine::GameObject> yego_balloon_obj;

    void BeginScript() override;
    void Reset() override;
    void EventObjectStatusOff() override;
    void SetEventStart();
    // One frame of the car or balloon event (by the builder's kind); true
    // when it has ended.
    bool EventAction() override;
    int GetCarEventReelKind(int i) const;
    void SetEvParticle(int i, int j, bool sw);
    void EventEndSet();
    void FrameUpdate() override {}

    bool CarEventAction();
    bool BalloonEventAction();
    bool CarMove();
    void CarEventQuarnzibSet();
    bool CarEventAct();
    void BalloonEventQuarnzibSet();
    bool BalloonEventActSet();
    bool BalloonEventSymbolAct();
    // A box's flight from obj_pos onto target_pos, rising by `high` and
    // moving `speed` units a frame.
    void SetMoveParabola(engine::Vec3 target_pos, engine::Vec3 obj_pos, float high, float speed);
    // One frame of the flight: the box's position.
    engine::Vec3 MoveToDesParabola(engine::Vec3 obj_pos);

private:
    engine::GameObject* box_ani_obj() const;
    void move_box();
    void reel_white(int i) const;
};
