#pragma once
// Game g04's event shows. Kinds 1 and 2 run inside the preview while the
// reels spin: the train of kind 1 crosses the screen and drops a wild onto
// each chosen cell, reel by reel, each wild flying on a parabola to its
// cell; the train of kind 2 drives up through each chosen reel, in random
// order, and leaves it wild. The First3 show runs after the reels stopped:
// a side train passes, the First3 symbol and wilds light up and the named
// cells of reels 1-4 change into that symbol. Every wait ends on its event
// or on its frame count.
#include <array>
#include <string>

#include "engine/components.h"
#include "engine/vec.h"
#include "games/common/module_frame.h"
#include "games/common/parabola_flight.h"
#include "games/common/show_helpers.h"

class g04_yego;

class g04_event1 : public games::GameEvent {
public:
    ENGINE_CLASS(g04_event1);
    static constexpr int kReels = 5;
    static constexpr int kRows = 3;
    // Squared distance below which a flight has landed.
    static constexpr float kLanded = 1e-10f;
    // The First3 show waits for the side train's clip from this frame; it
    // goes on after kF3ClipCap frames even if the clip never ends.
    static constexpr int kF3TrainFrames = 420;
    static constexpr int kF3ClipCap = 1200;

    struct EV_SEQ {
        enum Value : int { READY = 0, START = 1, ACT = 2, ADDWIN = 3, END = 4 };
    };
    struct EVENTSTR : games::shows::StepSeq<EV_SEQ::READY> {
        int ev_kind = 0;
        float ev_train_speed = 0;
        engine::Vec3 ev_start_pos{};
        std::array<std::array<engine::Vec3, kRows>, kReels> ev_org_pos{};
        std::array<int, kRows> ev_symbol_dly{};
        std::array<int, kReels> ev_symbol_su{};
        int ev_index = 0;
        std::array<float, 6> ev_drop_pos_x{};
        std::string temp_sym;
    };
    // One flight on a parabola.
    struct MOVESTR : games::ParabolaFlight {};
    EVENTSTR EventStr;
    std::array<MOVESTR, kRows> MoveStr{};

    engine::Ref<engine::Animation> EV_MAINFRAME_ANI;
    engine::Vec3 ev_start_pos{};
    std::array<std::array<engine::Ref<engine::Animation>, kRows>, kReels> EV_SYMBOL_ANI;
    std::array<std::array<engine::Ref<engine::SpriteRenderer>, kRows>, kReels> ev_symbol, ev_back, ev_box;
    std::array<std::array<engine::Ref<engine::ParticleSystem>, kRows>, kReels> ev_symbol_boom_ptc;
    engine::Ref<engine::ParticleSystem> ev_center_ptc;
    engine::Ref<engine::ParticleSystem> ev_center_smog_ptc;
    engine::Ref<engine::Animation> EV_F3_TRAIN_ANI;

    void BeginScript() override;
    void Reset() override;
    void EventObjectStatusOff() override;
    // Kinds 1 and 2: set-up, and one frame (true when the show has ended).
    void EventStartSet();
    bool EventAction() override;
    // The First3 show after the stop: set-up, and one frame.
    void EventFirst3Set();
    bool EventFirst3Action();
    void EventFirst3SymbolSet(int kind);

    void SetMoveParabola(engine::Vec3 target_pos, engine::Vec3 obj_pos, float high, float speed, int j);
    engine::Vec3 MoveToDesParabola(engine::Vec3 obj_pos, int j);
    void FrameUpdate() override {}

    void Event01WildSet();
    bool Event01WildStart();
    bool Event01WildAct();
    void Event02WildSet();
    bool Event02WildStart();
    bool Event02WildAct();

private:
    WILD_STR& cell(int i, int j) const;
    engine::GameObject* symbol_object(int i, int j) const;
    void set_face(int i, int j, int kind);
    void show(const engine::Ref<engine::SpriteRenderer>& s, bool on);
    void play_clip(int i, int j, const char* clip);
    void main_clip(const char* clip);
    void paint_reels(engine::Rgba c, bool win_clip);
    g04_yego& yego() const;
};
