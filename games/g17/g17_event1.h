#pragma once
// Game g17's shows: the four safe events after the reels stand (1 a row of
// safes over reels 1-4 whose full ones drop chips down their reel; 2 the big
// safe throwing a chip onto each scattered cell; 3 the big safe pouring
// chips over reels 1-3; 4 in free spins a chip up each mystery reel), the
// reveal flight onto reel 0's chosen cell, and the big-safe select at the
// end of free spins (finish, pay the bank, or 7 more spins). Every event
// ends only once the door over reel 0 is gone; every wait on a clip also
// ends when the clip no longer plays, or after a frame bound.
#include <array>

#include "engine/components.h"
#include "engine/vec.h"
#include "games/common/module_frame.h"
#include "games/common/show_helpers.h"

class g17_bgact;
class g17_yego;

class g17_event1 : public games::GameEvent {
public:
    ENGINE_CLASS(g17_event1);
    static constexpr int kReels = 5;
    static constexpr int kRows = 4;
    static constexpr int kSafes = 4;
    // The reveal flight's resting place and its start.
    static constexpr engine::Vec3 kFlightStart{-2.01f, -6, 0};
    static constexpr engine::Vec3 kFlightRest{-3.5f, 2.2f, 0};

    struct EVENTSTR : games::shows::StepSeq<0> {
        int kind = 0;  // the chip: 0 mystery, 1 wild
        int index_i = 0;
        int index_j = 0;
        engine::Vec3 ev1_target_pos{};
        int change_dly = 0;
        int change_seq = 0;
        engine::Vec3 change_target_pos{};
    };
    // The select's outcome.
    enum SelectType : int { FINISH = 0, PAY = 1, MORE = 2 };
    struct FREEEVSTR {
        int seq = 0;
        int dly = 0;
        int type = FINISH;
        int wait = 0;  // frames waited on the select's clip
    };
    EVENTSTR EventStr;
    FREEEVSTR FreeEvStr;

    std::array<std::array<engine::Ref<engine::ParticleSystem>, kRows>, kReels> ev_change_ptc;
    engine::Ref<engine::ParticleSystem> ev_change_1ree_ptc;
    engine::Ref<engine::ParticleSystem> ev_change_box_ptc;
    engine::Ref<engine::ParticleSystem> ev_safe_come_ptc;
    engine::Ref<engine::ParticleSystem> ev_safe_empty_ptc;
    std::array<engine::Ref<engine::ParticleSystem>, 2> ev_safe_down_ptc;  // mystery, wild
    engine::Ref<engine::Animation> EV1_SAFE_GROUP_ANI;
    std::array<engine::Ref<engine::Animation>, kSafes> EV1_safe_ani;
    engine::Ref<engine::Animation> EV2_SAFE_BIG_ANI;
    engine::Ref<engine::Animation> EV2_safe_ani;
    std::array<engine::Ref<engine::ParticleSystem>, 2> ev_safe_big_ptc;  // mystery, wild
    engine::Ref<engine::ParticleSystem> ev_safe_big_open_ptc;
    engine::Ref<engine::Text> free_select_txt;
    engine::Ref<engine::ParticleSystem> free_dollar_ptc;
    engine::Ref<engine::Animation> FREE_SELECT_ANI;

    void BeginScript() override;
    void Reset() override;
    void EventStartSet();
    bool EventAction() override;
    void EventSymbolChange(int i, int loc, int kind);
    void SetChangePtc(int i, int j, bool sw);
    void SymbolChangeSet();
    bool SymbolChangeAct();
    void FreeSelectEventSet() override;
    void FreeSelectEvent() override;

    // The select's outcome for a bank (points per level): 0 finish, 3000 or
    // more 7 more spins, else drawn as the bank's band gives it.
    static int SelectType(int bank);

private:
    bool Event1Action();
    bool Event2Action();
    bool Event3Action();
    bool Event4Action();
    // The closing step every event shares: at `gone` the door goes (and the
    // music stops outside free spins), then true once the door is gone.
    bool closing(int gone);
    // The big safe's closing step: it closes, leaves and the door goes.
    bool big_safe_closing(const char* gone_clip);
    float reel_x(int i) const { return 1.005f * float(i) - 2.01f; }
    g17_yego* door() const;
};
