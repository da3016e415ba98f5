#pragma once
// Game g02's animal shows. Once the reels stand on the layout without the
// event, an animal runs in on the 3D stage behind the reels while the reel
// frame slides down, and the cells the builder marked turn into wilds: the
// zebra turns its symbol reel by reel, the crocodile bites every marked cell
// at once, the elephant throws the cells of reels 1 and 3, then 0, 2 and 4,
// and the lion jumps once per marked reel. Every step is timed in seconds of
// frame time and ends on its clock, so no show holds the reels for ever.
#include <array>
#include <string>

#include "engine/components.h"
#include "engine/vec.h"
#include "games/common/module_frame.h"
#include "games/common/show_helpers.h"

class g02_bgact;

class g02_event1 : public games::GameEvent {
public:
    ENGINE_CLASS(g02_event1);
    static constexpr int kReels = 5;
    static constexpr int kRows = 3;
    // Degrees a turning cell spins and the scale it gains per frame.
    static constexpr float kCellTurn = 20.0f;
    static constexpr float kCellGrow = 0.002f;
    static constexpr float kCrossFade = 0.25f;
    // The reel frame's slide: squared distance that counts as arrived, and
    // the distance from which it is put on its target.
    static constexpr float kSlideArrived = 1e-10f;
    static constexpr float kSlideSnap = 0.01f;

    struct EV_SEQ {
        enum Value : int { READY = 0, START = 1, ACT = 2, ADDWIN = 3, END = 4 };
    };
    struct EVENTSTR : games::shows::StepSeq<EV_SEQ::READY, float> {
        int ev_kind = 0;
        std::array<std::array<engine::Vec3, kRows>, kReels> symbol_org_pos{};
        std::array<std::array<engine::Vec3, kRows>, kReels> symbol_des_pos{};
        int count = 0;
        engine::Vec3 zebra_org_pos{};
        engine::Vec3 croc_org_pos{};
        engine::Vec3 ele_org_pos{};
        engine::Vec3 lion_org_pos{};
        float lion_ang_x = 0;
        engine::Vec3 mainreel_target_pos{};
        engine::Vec3 mainreel_org_pos{};
        std::string temp_sym;
        int sym_loc = 0;
    };
    EVENTSTR EventStr;

    engine::Ref<engine::Animation> EV_REELFRAME_ANI;
    engine::Ref<engine::ParticleSystem> ev_center_ptc;
    engine::Ref<engine::ParticleSystem> ev_lion_cry_ptc;
    engine::Ref<engine::GameObject> EV_ZEBRA_OBJ;
    engine::Ref<engine::Animation> EV_CROCODILE_ANI;
    engine::Ref<engine::Animation> EV_ELEPHANT_ANI;
    engine::Ref<engine::Animation> EV_LION_ANI;
    template <class T>
    using Cells = std::array<std::array<engine::Ref<T>, kRows>, kReels>;
    Cells<engine::GameObject> EV_SYMBOL_OBJ;
    Cells<engine::SpriteRenderer> ev_symbol;
    Cells<engine::SpriteRenderer> ev_back;
    Cells<engine::SpriteRenderer> ev_box;
    Cells<engine::ParticleSystem> ev_effect_ptc;
    Cells<engine::ParticleSystem> ev_effect2_ptc;

    void BeginScript() override;
    void Reset() override;
    // Starts the show of an event kind (1 zebra, 2 crocodile, 3 elephant, 4 lion).
    using GameEvent::SetEvent;
    void SetEvent(int kind);
    bool GetEventStatus() const override { return EventStr.act_sw; }
    void FrameUpdate() override;
    bool EventAction() override;
    // One frame of the reel frame's slide; true once it stands on its target.
    bool MainReelUpDownAct();
    // The point reached from org_pos towards des_pos moving speed x frame time.
    static engine::Vec3 MoveToDesSpeed(engine::Vec3 org_pos, engine::Vec3 des_pos, float speed);

private:
    void Event01();
    void Event02();
    void Event03();
    void Event04();
    bool Event01Ready();
    bool Event02Ready();
    bool Event03Ready();
    bool Event04Ready();
    void SetEvent01();
    void SetEvent02();
    void SetEvent03();
    void SetEvent04();
    void SetEventCommon();

    // True once per step, on the first frame whose clock has reached t
    // (bit tells the moments of a step apart).
    bool at(float t, int bit);
    void turn(int i, int r);
    void fly(int i, int r, engine::Vec3 offset);
    void flying(float speed);
    void turning(engine::Vec3 axis);
    void finish_all();
    void second_bursts();
    bool lion_reel_marked() const;
    int slot_of_row(int i, int r) const;
    void place(engine::GameObject* o, engine::Vec3 world, engine::Vec3 euler, float scale);
    void forward(engine::GameObject* o, float speed) const;
    void burst(engine::ParticleSystem* p, engine::Vec3 at) const;
    bool in_free() const;
    engine::GameObject* reel_frame() const;
    engine::GameObject* animal(int kind) const;
    engine::Animation* animal_ani(int kind) const;
    g02_bgact* bg() const;
    WILD_STR& cell(int i, int r) const;
    int attr(int i, int r) const;
    int dim(int i, int r) const;
};
