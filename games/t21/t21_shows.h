#pragma once
// t21's shows: the hold-and-respin show (t21_event1: a character comes,
// releases the reels one at a time, marks the held mystery symbols and wilds,
// starts two respins and at the end shows every cell's final symbol); the
// preview class, which the game never starts (t21_yego); the background
// with its veil, looks and sway (t21_bgact). Every step of the show counts
// its own frames from 1; the counter starts again when the step changes.
#include <array>

#include "engine/components.h"
#include "games/common/show_helpers.h"
#include "games/t21/t21_def.h"

class t21_event1 : public games::GameEvent {
public:
    ENGINE_CLASS(t21_event1);
    struct EV_SEQ {
        enum Value : int { ENTER = 0, READY = 1, START = 2, ACT = 3, RESULT = 4, END = 5 };
    };
    struct EVENTSTR : games::shows::StepSeq<EV_SEQ::END> {
        int idx_i = 0;        // the reel being released
        int ev1_spin_su = 0;  // the show's spins complete (0-3)
    };
    // A released reel is let go after this many frames at the latest.
    static constexpr int kRelease = 120;
    // The show's respins, numbered from 1.
    static constexpr int kRespins = 2;

    template <class T>
    using Cells = std::array<std::array<engine::Ref<T>, 3>, games::REEL_COUNT>;

    EVENTSTR EventStr;
    engine::Ref<engine::Animation> EV_AVATA_ANI;
    Cells<engine::Animation> EV_SYMBOL_ANI;
    Cells<engine::SpriteRenderer> ev_symbol_spt;
    Cells<engine::SpriteRenderer> ev_box_spt;
    Cells<engine::ParticleSystem> ev_effect_ptc;
    Cells<engine::ParticleSystem> ev_hold_ptc;

    void BeginScript() override;
    void Reset() override;
    // The show starts: reel 0 has landed on three mystery symbols.
    void SetEvent() override;
    bool EventAction() override;
    bool GetEventStatus() const override { return EventStr.act_sw; }
    void EventObjectStatusOff() override;
    void Event1RespinStartSet();
    void EventChangeSymbol(int i, int idx_j);
    void ChangeEffectSet(int i, int j);
    int Event1GetRespinSu() const { return EventStr.ev1_spin_su; }
    // The show's pay, at its end: the amount of its last layout.
    void Event01Pay();

private:
    bool Event01();
    void SetEvent01();
    void Event01Ready();
    void Event01Start();
    void Event01Act();
    void Event01Result();
    bool Event01End();
    void highlight(bool on, int reel) const;
    void flash() const;
    bool reel_stopped(int i) const;
    games::GameBuilder& builder() const;
};

// The preview class, which t21 never starts.
class t21_yego : public games::IdlePreview {
public:
    ENGINE_CLASS(t21_yego);
};

class t21_bgact : public games::SwayingBgact {
public:
    ENGINE_CLASS(t21_bgact);
    t21_bgact() {
        BgMove = {0.58f, 0.05f};
        first_kind_ = 1;
    }
};
