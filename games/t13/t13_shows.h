#pragma once
// t13's shows: the hat event after the result and the magic hand after the
// reels stop (t13_event1), the preview class that never starts (t13_yego),
// and the background with its normal, free-spin and event looks, veil and
// drifting centre (t13_bgact). Every step counts its own frames from 1.
#include <array>

#include "engine/components.h"
#include "engine/vec.h"
#include "games/common/show_helpers.h"
#include "games/t13/t13_def.h"

class t13_event1 : public games::GameEvent {
public:
    ENGINE_CLASS(t13_event1);
    struct EV_SEQ {
        enum Value : int { ENTER = 0, READY = 1, START = 2, ACT = 3, RESULT = 4, END = 5 };
    };
    struct EVENTSTR : games::shows::StepSeq<EV_SEQ::ENTER> {
        engine::Vec3 ev_hand_target_pos{};
        engine::Vec3 ev_hat_temp_pos{};
        int hat_select_num = 0;
        int idx_i = -1;  // hats shown so far; the magic hand's next reel
        int idx_j = -1;  // the magic hand's row
        int ev_text_value = 0;
        int ev_hit_count = 0;
        int ev_max_value = 0;
        int ev_add_dly1 = 0;  // the gem count's frames per step
        int ev_add_dly2 = 0;  // frames since its last step
    };
    static constexpr int kRows = 3;
    static constexpr int kHats = 6;
    // The gem levels of Making Gem, points per bet level.
    static constexpr std::array<int, kHats> kGemLevels{100, 300, 600, 1000, 2000, 3000};
    template <class T>
    using Cells = std::array<std::array<engine::Ref<T>, kRows>, games::REEL_COUNT>;

    EVENTSTR EventStr;
    std::array<std::array<engine::Vec3, kRows>, games::REEL_COUNT> EV_SYMBOL_POS{};
    Cells<engine::ParticleSystem> ev_change_ptc;
    engine::Ref<engine::Animation> EV_TEXT_ANI;
    engine::Ref<engine::Text> ev_total_jum_text;
    engine::Ref<engine::ParticleSystem> ev_add_jum_ptc;
    engine::Ref<engine::GameObject> MAINFUNC_OBJ;
    engine::Ref<engine::GameObject> EV_EVENT;
    engine::Ref<engine::Animation> EV_HAND_ANI;
    engine::Ref<engine::Animator> ev_hand_spt;
    engine::Ref<engine::ParticleSystem> ev_hand_hit_ptc;
    engine::Ref<engine::ParticleSystem> ev_hand_loop_ptc;
    engine::Ref<engine::ParticleSystem> ev_hit_smog_ptc;
    engine::Ref<engine::ParticleSystem> ev_hat_light_ptc;
    engine::Ref<engine::ParticleSystem> ev_hat_gem_loop_ptc;
    engine::Ref<engine::ParticleSystem> ev_hat_gem_hit_ptc;
    engine::Ref<engine::GameObject> EV_GEM_GROUP;
    std::array<engine::Ref<engine::Animation>, kHats> EV_GEM_ANI;
    std::array<engine::Ref<engine::Animation>, kHats> EV_HAT_ANI;
    engine::Ref<engine::Animation> EV_FREE_HAND_ANI;
    engine::Ref<engine::Animator> ev_free_hand_spt;
    engine::Ref<engine::ParticleSystem> ev_free_hand_hit_ptc;

    void BeginScript() override;
    void Reset() override;
    // The event record cleared before a show.
    void SetEvent() override;
    // The hat event; true on its last frame.
    bool Event01();
    bool EventAction() override { return Event01(); }
    // The magic hand comes in as reel 0 lands.
    void FreeMagicHandSet();
    // The magic hand's visits to the filled reels; true when it has left.
    bool FreeSpinEvent();
    void ChangeEffectSet(int i, int j);
    void EventObjectStatusOff() override;
    int EventGetFreesu() const { return EventStr.ev_text_value; }

    // The free spins' maximum Free Spin draws by the bank (points per level).
    static int draw_free_max(int bank);
    // The shown amount after Magic Hit's hit `hit` (1-4) from `amount`, never
    // above `total`.
    static int magic_hit_step(int hit, int amount, int total);
    // The shown count after Free Spin's hit `hit` (1-4), never above `max`.
    static int free_spin_step(int hit, int count, int max);

private:
    bool Enter(int d);
    bool Ready(int d);
    bool Start(int d);
    bool Act(int d);
    bool GemAct(int d);
    bool Result(int d);
    bool End(int d);
    void ShowValue();
    void Title();
    // The hand strikes the hat: its sound, a shake and the hit's particles.
    void Hit();
    void snd(int slot, bool on = true);
    void hand_trigger(const char* name);
    void tint_reels(engine::Rgba col);
    games::GameBuilder& builder() const;
    int kind() const;
};

class t13_yego : public games::IdlePreview {
public:
    ENGINE_CLASS(t13_yego);
};

class t13_bgact : public games::GameBgact {
public:
    ENGINE_CLASS(t13_bgact);
    // The centre drifts between x = -3 and 3; move_speed is written by the
    // looks but the drift keeps its own speed.
    games::shows::Sway BgMove{3, 0.2f};
    float move_speed = 0;
    engine::Ref<engine::GameObject> BG_CENTER_OBJ;
    engine::Ref<engine::GameObject> BG_NORMAL_OBJ;
    engine::Ref<engine::GameObject> BG_FREE_OBJ;
    engine::Ref<engine::GameObject> BG_EVENT_OBJ;
    engine::Ref<engine::GameObject> bg_event_table_obj;

    void BeginScript() override;
    void FrameUpdate() override;
    // 0 normal, 1 free spins, 2 the hat event.
    void BgKindSet(int kind) override;
};
