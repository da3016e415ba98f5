#pragma once
// Game g05's event show: one lamp's turn at a time (the preview drives it).
// A centre symbol rises to its place, then copies fly from there into the
// cells the builder turned wild, each turning into a wild on arrival. In
// the base game lamp n sends the cells of its symbol, 10 frames apart in
// reel-then-row order; in free spins lamp 3 sends five wilds at once.
#include <array>

#include "engine/components.h"
#include "engine/vec.h"
#include "games/common/module_frame.h"
#include "games/common/show_helpers.h"

class g05_event1 : public games::GameEvent {
public:
    ENGINE_CLASS(g05_event1);
    static constexpr int kReels = 5;
    static constexpr int kRows = 3;
    static constexpr int kCentre = 5;
    // Units per second of a flight home.
    static constexpr float kFlightSpeed = 15.0f;
    // Frames between two copies of one base-game turn.
    static constexpr int kSendGap = 10;

    // The show runs as one step, timed by dly.
    struct EVENTSTR : games::shows::StepSeq<0> {
        int symbol_kind = 0;
        int event_type = 0;   // 0 base game, 1 free spins
        engine::Vec3 ev_org_pos[kReels][kRows]{};
        int symbol_dly[kReels][kRows]{};
        int symbol_su = 0;
    };
    EVENTSTR EventStr;

    struct Overlay {
        engine::Ref<engine::Animation> ani;
        engine::Ref<engine::SpriteRenderer> symbol, back, box;
        engine::Ref<engine::ParticleSystem> boom;
    };
    std::array<std::array<Overlay, kRows>, kReels> overlay;
    std::array<engine::Ref<engine::GameObject>, kCentre> centre;
    std::array<engine::Ref<engine::SpriteRenderer>, kCentre> centre_spt;
    std::array<engine::Ref<engine::ParticleSystem>, kCentre> centre_ptc;
    // The target places 1 to 5 (index 0 to 4).
    std::array<engine::Vec3, kCentre> place{};

    void BeginScript() override;
    void Reset() override;
    void EventObjectStatusOff() override;

    void SetEventStart(int ev_type, int symbol_kind, int lamp);
    bool ComeSymbolAct();
    // The flight of one turn, once per frame; true when every copy is home.
    // (The preview steps it.)
    bool EventAction() override;
    void SetSymbolTargetBox(bool sw);
    void FrameUpdate() override;
    void EventSymbolRotation();

private:
    WILD_STR& cell(int i, int j) const;
    void show_overlay(int i, int j, bool on);
    void set_overlay_sprite(int i, int j, int kind);
    bool rise(int k);
    void first_flight_call();
    bool fly(int i, int j);
    int centre_used() const;
};
