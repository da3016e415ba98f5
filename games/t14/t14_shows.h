#pragma once
// t14's shows: the respin show after a respin event's result and the
// free-spin change show before a changed free spin's result (t14_event1),
// the preview class that never starts (t14_yego), and the background with
// its veil, two looks and drifting centre (t14_bgact). Every step counts its
// own frames from 1.
#include <array>

#include "engine/components.h"
#include "engine/vec.h"
#include "games/common/show_helpers.h"
#include "games/t14/t14_def.h"

class t14_event1 : public games::GameEvent {
public:
    ENGINE_CLASS(t14_event1);
    struct EV_SEQ {
        enum Value : int { READY = 0, START = 1, ACT = 2, RESULT = 3, END = 4 };
    };
    struct EVENTSTR : games::shows::StepSeq<EV_SEQ::READY> {
        float reel_dark = 1.0f;  // the darkened symbols' brightness
    };
    static constexpr int kRows = 3;
    template <class T>
    using Cells = std::array<std::array<engine::Ref<T>, kRows>, games::REEL_COUNT>;

    EVENTSTR EventStr;
    engine::Ref<engine::Animation> EV_RESPIN_ANI;
    engine::Ref<engine::ParticleSystem> ev_respin_sym_ptc;
    Cells<engine::Animation> EV_SYMBOL_ANI;
    Cells<engine::ParticleSystem> ev_effect_ptc;

    void BeginScript() override;
    void Reset() override;
    // The show's step record set for a show to come.
    void SetEvent() override;
    // One frame of the respin show for a respin event; true on its last.
    bool EventAction() override;
    // One frame of the free-spin change show; true on its last.
    bool FreeSpinEvent();
    // Darkens (sw) or brightens every face but the mystery symbol by 0.05.
    void EventReelDark(bool sw);
    // Cell (i, row) of the window changes: the mystery symbol to the chosen
    // symbol while its overlay's act is set, else to its composed face.
    void FreeChangeSymbol(int i, int row);
    void ChangeEffectSet(int i, int j);

private:
    games::GameBuilder& builder() const;
};

class t14_yego : public games::IdlePreview {
public:
    ENGINE_CLASS(t14_yego);
};

class t14_bgact : public games::SwayingBgact {
public:
    ENGINE_CLASS(t14_bgact);
    t14_bgact() { BgMove = {0.58f, 0.1f}; }
};
