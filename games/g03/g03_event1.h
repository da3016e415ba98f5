#pragma once
// Game g03's event shows, started and stepped by the preview while the
// reels still spin. Kind 1: a triceratops and/or a tyrannosaurus hit the
// reels and overlays show the event's cells turning from the base symbol
// into the event symbol (three stories). Kind 2: a stegosaurus walks past
// and strikes reel 4 (and reel 0) wild; the struck reels then spin on with
// wild faces. The reels show the final faces once they stop; the overlays
// are hidden then.
#include <array>

#include "engine/components.h"
#include "engine/vec.h"
#include "games/common/module_frame.h"
#include "games/common/show_helpers.h"

class g03_yego;

class g03_event1 : public games::GameEvent {
public:
    ENGINE_CLASS(g03_event1);
    static constexpr int kReels = 5;
    static constexpr int kRows = 3;
    // Frames after which a walk that has not reached its mark ends anyway.
    static constexpr int kCrossingBound = 1200;

    struct EV_SEQ {
        enum Value : int { READY = 0, START = 1, ACT = 2, ADDWIN = 3, END = 4 };
    };
    struct EVENTSTR : games::shows::StepSeq<EV_SEQ::READY> {
        int ev_kind = 0;
        int ani_seq = 0;
        std::array<bool, kReels> reel_sw{};
        engine::Vec3 dino1_org_pos{}, dino2_org_pos{}, dino3_org_pos{};
        // Frames spent walking towards the current mark.
        int walk = 0;
    };
    EVENTSTR EventStr;

    engine::Ref<engine::Animation> MAIN_ANI;
    engine::Ref<engine::ParticleSystem> ev_center_ptc;
    engine::Ref<engine::ParticleSystem> ev_stego_attack_ptc;
    // 0 triceratops, 1 tyrannosaurus, 2 stegosaurus.
    std::array<engine::Ref<engine::Animation>, 3> dino;
    engine::Ref<engine::GameObject> EV_SYMBOL_PTC;
    std::array<std::array<engine::Ref<engine::Animation>, kRows>, kReels> EV_SYMBOL_ANI;
    std::array<std::array<engine::Ref<engine::SpriteRenderer>, kRows>, kReels> ev_symbol_spt;
    std::array<std::array<engine::Ref<engine::SpriteRenderer>, kRows>, kReels> ev_back_spt;
    std::array<std::array<engine::Ref<engine::ParticleSystem>, kRows>, kReels> ev_symbol_ptc;

    void BeginScript() override;
    void Reset() override;
    void EventObjectStatusOff() override;
    // Prepares the show of `eventkind` (the preview calls it).
    void EventStartSet(int eventkind);
    // One step of the show; true when it is over.
    bool EventAction() override;
    bool EventGetStakedReelSw(int i) const { return i >= 0 && i < kReels && EventStr.reel_sw[size_t(i)]; }
    void EventSymbolAct(int seq);
    void EventSymbolPtcSet();
    void EventSymbolPtcPlay(int i, int j);

private:
    bool Event1Action();
    bool Event2Action();
    bool EventTyrannoSingleAct(bool walking);
    void next(int seq);
    void hit(const char* main_clip);
    void strike(int reel, float x);
    void step_shake(int cam, int frames);
    bool walk_until(engine::GameObject& o, float d, bool reached, const char* what);
    void show_dino(int k, engine::Vec3 pos, float yaw, const char* clip);
    void hide_dino(int k);
    engine::GameObject* obj(int k) const;
    void clip(int k, const char* name);
    bool playing(int k, const char* name) const;
    void forward(int k, float d);
    void tint_reel(int i, float g);
    g03_yego* yego() const;
};
