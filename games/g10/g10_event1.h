#pragma once
// Game g10's chest-and-key show, started by the preview once the chest has
// opened, while the reels still spin. The covers come out of the chest in up
// to three groups, gather at 18 spots, then fly one after another (15 frames
// apart) onto their cells at 15 units a second and land there; kind 2 flies
// one long cover per reel. After the reels stop, the main class reveals the
// composed symbols under the covers and opens them (EventObjectStatusOff).
#include <array>

#include "engine/components.h"
#include "engine/object.h"
#include "engine/vec.h"
#include "games/common/module_frame.h"
#include "games/common/show_helpers.h"

class g10_event1 : public games::GameEvent {
public:
    ENGINE_CLASS(g10_event1);
    static constexpr int kReels = 5;
    static constexpr int kRows = 4;
    static constexpr int kSpots = 18;
    static constexpr int kGroups = 3;
    // The frames a cover may fly to its cell before it is put there.
    static constexpr int kFlightFrames = 600;

    struct EV_SEQ {
        enum Value : int { READY = 0, START = 1, ACT = 2, END = 3 };
    };
    template <class T>
    using Grid = std::array<std::array<T, kRows>, kReels>;
    struct EVENTSTR : games::shows::StepSeq<EV_SEQ::END> {
        std::array<int, kGroups> group_wild_su{};
        int group_idx = 0;
        int treasure_su = 0;
        Grid<engine::Vec3> ev_org_pos{};
        Grid<engine::Vec3> ev_target_pos{};
        Grid<int> ev_symbol_dly{};
        Grid<int> ev_flight{};
        std::array<bool, kSpots> ev_pos_sw{};
    };
    EVENTSTR EventStr;

    Grid<engine::Ref<engine::GameObject>> EV_SYMBOL_OBJ;
    Grid<engine::Ref<engine::SpriteRenderer>> ev_symbol_spt;
    Grid<engine::Ref<engine::SpriteRenderer>> ev_back_spt;
    Grid<engine::Ref<engine::SpriteRenderer>> ev_box_spt;
    Grid<engine::Ref<engine::ParticleSystem>> ev_symbol_boom_ptc;
    std::array<engine::Ref<engine::SpriteRenderer>, kReels> ev_big_symbol_spt;
    std::array<engine::Ref<engine::ParticleSystem>, kReels> ev_big_efx_ptc;
    std::array<engine::Vec3, kSpots> EV1_POS{};
    engine::Ref<engine::ParticleSystem> yego_chest_ptc;

    void BeginScript() override;
    // Every cover hidden, the show at rest.
    void Reset() override;
    // Starts the show: groups, gathering spots and starting places.
    void SetEvent() override;
    bool GetEventStatus() const override { return EventStr.act_sw; }
    // One frame of the show; true once it has ended (or for a kind it has no
    // show for, which it ends at once).
    bool EventAction() override;
    // The covers open over the revealed symbols.
    void EventObjectStatusOff() override;
    void ChestEfxPlay();

    // The target when within end_dis, else the fraction `speed` of the way.
    static engine::Vec3 MoveToDes(engine::Vec3 target, engine::Vec3 pos, float speed, float end_dis);
    // A straight step of speed x the frame time, the target when within it:
    // engine::move_towards but for its rounding (the way times step over
    // distance, where move_towards scales the way over distance by the
    // step), which the covers' flights keep.
    static engine::Vec3 MoveToDesSpeed(engine::Vec3 target, engine::Vec3 pos, float speed);

private:
    int kind() const;
    // The cells the show drives: every covered cell, or row 0 of a covered
    // reel for kind 2.
    int rows_driven() const { return kind() == 2 ? 1 : kRows; }
    bool covered(int i, int j) const;
    // The cover of cell (i, j): the reel's long one for kind 2.
    engine::Ref<engine::SpriteRenderer> cover(int i, int j) const;
    void EventStartSet();
    void Event01Start();
    void Event01Act();
    void Event01SymbolRotation();
    void land(int i, int j);
};
