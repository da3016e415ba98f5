#pragma once
// Game g01's feature-event show: when the dragon has reached the reels the
// event turns reel cells into the event symbol on overlays in front of the
// spinning reels, cell by cell (kind 1 whole reels from the left, kind 2
// scattered cells then reel 0 row by row, kind 3 the three middle reels row
// by row), and then makes them act. The reels show the final faces once they
// stop (the frame redraws them); the overlays are hidden then.
#include <array>

#include "engine/components.h"
#include "games/common/module_frame.h"
#include "games/common/show_helpers.h"

class g01_event1 : public games::GameEvent {
public:
    ENGINE_CLASS(g01_event1);
    static constexpr int kReels = 5;
    static constexpr int kRows = 3;

    struct EV_SEQ {
        enum Value : int { READY = 0, START = 1, ACT = 2, END = 3 };
    };
    struct EVENTSTR : games::shows::StepSeq<EV_SEQ::READY> {
        int ev1_index = 0;
    };
    EVENTSTR EventStr;

    std::array<std::array<engine::Ref<engine::Animation>, kRows>, kReels> EV_SYMBOL_ANI;
    std::array<std::array<engine::Ref<engine::SpriteRenderer>, kRows>, kReels> ev_symbol_spt;
    std::array<std::array<engine::Ref<engine::SpriteRenderer>, kRows>, kReels> ev_back_spt;
    std::array<std::array<engine::Ref<engine::ParticleSystem>, kRows>, kReels> ev_effect_ptc;

    void BeginScript() override;
    void Reset() override;
    // Starts the show (the preview calls it when the dragon is at the reels).
    void SetEvent() override;
    bool EventAction() override;
    bool GetEventStatus() const override { return EventStr.act_sw; }
    void EventObjectStatusOff() override;

private:
    void Event01();
    void Event02();
    void Event03();
    void begin();
    void end();
    void flip(int i, int j);
    void act(int i, int j);
    void face(int i, int j);
    void shakes();
    void show(int i, int j, bool on);
    bool marked(int first_reel, int last_reel) const;
    WILD_STR& cell(int i, int j) const;
};
