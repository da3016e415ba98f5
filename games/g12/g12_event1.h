#pragma once
// Game g12's spear event, run by the preview while the reels still spin.
// Each struck reel keeps spinning with the event's symbol on every face from
// the moment the spear hits it (reelsymbol_kind). Kind 1: the spear visits
// every reel, hitting the struck ones; kind 2: one big spear on the centre
// reel strikes it and its neighbours; kind 3: the spear comes from the right
// and strikes the struck reels one by one leftwards; kind 4 (and every free
// spin): the spear falls on the wild reels in a random order. Every step ends
// on a frame count; none waits on a clip.
#include <array>
#include <string>

#include "engine/components.h"
#include "engine/vec.h"
#include "games/common/module_frame.h"
#include "games/common/show_helpers.h"

class g12_event1 : public games::GameEvent {
public:
    ENGINE_CLASS(g12_event1);
    static constexpr int kReels = 5;

    struct EV_SEQ {
        enum Value : int { READY = 0, START = 1, ACT = 2, ADDWIN = 3, END = 4 };
    };
    struct EVENTSTR : games::shows::StepSeq<EV_SEQ::READY> {
        int reel_idx = 0;
        std::array<int, kReels> reelsymbol_kind{-1, -1, -1, -1, -1};
        int sym_cnt = 0;
        engine::Vec3 spear_org_pos{};
        engine::Vec3 spear_target_pos{};
    };
    EVENTSTR EventStr;

    engine::Ref<engine::Animation> EV3D_SPEAR_ANI;
    engine::Ref<engine::Animation> MAIN_FUNC_ANI;
    engine::Ref<engine::ParticleSystem> ev_thuner_ptc;
    engine::Ref<engine::ParticleSystem> ev_miss_ptc;
    engine::Ref<engine::ParticleSystem> ev_success_big_ptc;
    std::array<engine::Ref<engine::ParticleSystem>, kReels> ev_success_ptc;

    // The x of reel i for the spear and the effects.
    static float ReelX(int i) { return float(i) * 1.005f - 2.01f; }

    void BeginScript() override;
    // Every reel back to its strip faces (each spin start).
    void Reset() override;
    // Prepares the show of this spin's event.
    void SetEventStart();
    // The face a struck reel shows while it spins, or -1.
    int GetEvReelSymbolLKind(int reel) const;
    void EventSpearAniSet(const std::string& clip);
    // One frame of the show; true once it has ended.
    bool EventAction() override;

private:
    bool SpearRun();
    bool BigSpear();
    bool SpearFromRight();
    bool WildReels();
    bool marked(int reel) const;
    // The reel takes the event's symbol from now on.
    void strike(int reel);
    void tint(int reel, engine::Rgba symbols, bool backs);
    void spear_at(engine::Vec3 at);
    // The spear's x (y and z kept), upright when asked.
    void spear_to_x(float x, bool upright = false);
    void lay(const char* clip) const;
    void thunder(engine::Vec3 at) const;
    void thunder_off() const;
};
