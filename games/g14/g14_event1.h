#pragma once
// Game g14's shows on the reels: the potion that the preview brings in and
// that flies into place (or misses) as reel 0 lands, and the cauldron event
// after the stop. The cauldron glides in and turns the event's cells into
// mystery symbols in one of three shows by kind (1 all at once with
// blinking boxes, 2 reel by reel from reel 1, 3 all at once after a long
// build-up), then glides back. The mystery change that follows is the
// main's; this class plays its particles. Every wait is a count of frames
// or a glide that ends within a frame bound.
#include <array>

#include "engine/components.h"
#include "engine/vec.h"
#include "games/common/module_frame.h"
#include "games/common/parabola_flight.h"
#include "games/common/show_helpers.h"

class g14_bgact;

class g14_event1 : public games::GameEvent {
public:
    ENGINE_CLASS(g14_event1);
    static constexpr int kReels = 5;
    static constexpr int kRows = 4;
    // Where the cauldron glides to and where the potion lands (local).
    static constexpr engine::Vec3 kCauldronTarget{0, -4, 4};
    static constexpr engine::Vec3 kPotionTarget{0, -3, -3};
    // The cauldron's glide: the share of the way it moves a second and how
    // near counts as there (after shows::kWaitBound frames it is put there).
    static constexpr float kGlideRate = 5.0f;
    static constexpr float kGlideNear = 0.1f;

    struct EV_SEQ {
        enum Value : int { READY = 0, START = 1, ACT = 2, ADDWIN = 3, END = 4 };
    };
    struct EVENTSTR : games::shows::StepSeq<EV_SEQ::READY> {
        int ev_cnt = 0;          // the reel kind 2 works on
        engine::Vec3 prob_org_pos{};
        bool prob_sw = false;    // this preview's potion flies in
        int ev_drop_cnt = 0;     // potion arrivals since it last came
        engine::Vec3 dron_org_pos{};
        engine::Vec3 target_pos{};
        int glide_frames = 0;    // frames of the current glide
    };
    struct MOVESTR {
        bool sw = false;  // the potion is flying
        games::ParabolaFlight flight;
    };
    EVENTSTR EventStr;
    MOVESTR MoveStr;

    std::array<std::array<engine::Ref<engine::ParticleSystem>, kRows>, kReels> change_ptc;
    engine::Ref<engine::Animation> EV_PROB;
    engine::Ref<engine::ParticleSystem> ev_prob_ptc;
    engine::Ref<engine::ParticleSystem> ev_prob_miss_ptc;
    // Blue, green, red and gold.
    std::array<engine::Ref<engine::ParticleSystem>, 4> ev_center_ptc;
    engine::Ref<engine::Animation> EV_CAULDRON_ANI;
    engine::Ref<engine::ParticleSystem> ev_active_ray_ptc;
    engine::Ref<engine::ParticleSystem> ev_drop_ptc;
    engine::Ref<engine::Animation> MainFuncAni;

    void BeginScript() override;

    // The potion: it comes in, its outcome is set, and reel 0's landing
    // sends it flying (or lets it miss); its flight one frame.
    void EventProbComeSet();
    void EventProbSwSet(bool sw);
    void EventProbSet();
    void EventProbMove();
    bool PotionFlying() const { return MoveStr.sw; }

    // The cauldron event: set once the reels stand, one frame per call.
    void SetEvent() override;
    bool EventAction() override;
    bool GetEventStatus() const override { return EventStr.act_sw; }

    // The mystery symbols of the event on reel i, and the boxes on its cells.
    void ChangeEventSymbol(int i);
    void EventSymbolBoxOn();
    void EventSymbolBoxOff();
    // The change particle of cell (i, j).
    void SetEvParticle(int i, int j, bool sw);

    // The picture frame of an event mystery symbol that becomes `symbol`.
    static int MysteryFrame(int symbol) { return symbol <= 3 ? 1 : symbol <= 7 ? 2 : 3; }

private:
    bool Event01Action();
    bool Event02Action();
    bool Event03Action();
    // The steps every kind shares: the glide in from READY's frame 60, the
    // landing in ACT, the way back in END (true once the cauldron is gone).
    bool common_step();
    void EventReadySet();
    bool CauldronMove();
    void event_music_on();
    void layer(const char* clip) const;
    bool event_cell(int i, int row) const;
    g14_bgact* bg() const;
};
