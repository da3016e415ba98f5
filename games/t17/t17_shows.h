#pragma once
// t17's shows: the coin and safe events that pay a base-game win in place of
// the reels, the free box and cell boxes of the free-spin reveal and the
// free-spin shift of the reel frame (t17_event1); the preview class, which
// the game never starts (t17_yego); the background with its veil, looks,
// light and drift (t17_bgact). Every step of a show counts its own frames
// from 1; the counter starts again when the step changes.
#include <array>

#include "engine/components.h"
#include "engine/vec.h"
#include "games/common/show_helpers.h"
#include "games/t17/t17_def.h"

// The coin values of a coin event: 5 on every coin of `coins`, the rest of
// `amount` in steps of 5 to 20 on coins drawn at random, and what no step of
// 5 can carry on one coin, so that the values add up to `amount`. (An
// amount below 5 a coin is spread as evenly as it goes.)
using CoinCells = std::array<std::array<bool, 3>, games::REEL_COUNT>;
using CoinValues = std::array<std::array<int, 3>, games::REEL_COUNT>;
CoinValues split_coins(const CoinCells& coins, int amount);

class t17_event1 : public games::GameEvent {
public:
    ENGINE_CLASS(t17_event1);
    struct EV_SEQ {
        enum Value : int { ENTER = 0, READY = 1, START = 2, ACT = 3, RESULT = 4, END = 5 };
    };
    struct EVENTSTR : games::shows::StepSeq<EV_SEQ::END> {
        int idx_i = -1;  // the coin being collected
        int idx_j = -1;
        int ev_tot_jum = 0;  // the total shown so far, per level
        CoinValues ev1_jum{};
        int ev1_flame_cnt = 0;      // growth frame of the opened coin (0-8)
        int ev1_win_flame_cnt = 0;  // its shine frame (0-7)
        int ev2_safe_type = 0;      // 0 silver, 1 gold
        engine::Vec3 ev2_safe_org_pos{};
        int ev2_up_point = 0;  // the count at which the silver safe turns gold (0: never)
        engine::Vec3 free_box_org_pos{};
        engine::Vec3 free_target_pos{};
        bool free_set_sw = false;  // the free box stands on its cell
        int free_row = 0;          // reel 0's row it flies to
    };
    // Frames of the coin's growth, shine and flight (the step's count jumps
    // to kShine when the coin has grown).
    static constexpr int kShine = 3600;
    static constexpr int kFlight = 3700;
    static constexpr float kSpeed = 8.0f;  // the flights' units a second

    template <class T>
    using Cells = std::array<std::array<engine::Ref<T>, 3>, games::REEL_COUNT>;

    EVENTSTR EventStr;
    engine::Ref<engine::GameObject> MainFunc_OBJ;
    engine::Ref<engine::GameObject> REELFRAME;
    engine::Ref<engine::GameObject> EV_SYMBOL;
    engine::Ref<engine::GameObject> EV_SYMBOL_EFX;
    engine::Ref<engine::GameObject> FREE_PTC_EFX;
    engine::Ref<engine::GameObject> EXTRA_COIN_GROUP;
    engine::Ref<engine::Animation> EV_FREE_BOX_ANI;
    engine::Ref<engine::GameObject> ev_free_box_spt;
    engine::Ref<engine::Animation> EV_TEXT_ANI;
    engine::Ref<engine::Text> ev_total_jum_text;
    engine::Ref<engine::ParticleSystem> ev_add_jum_ptc;
    engine::Ref<engine::ParticleSystem> ev_coin_start_ptc;
    engine::Ref<engine::ParticleSystem> ev_coin_hit_ptc;
    Cells<engine::Animation> EV_SYMBOL_ANI;
    Cells<engine::SpriteRenderer> ev_symbol_spt;
    Cells<engine::GameObject> ev_back_spt;
    Cells<engine::Text> ev_jum_text;
    Cells<engine::ParticleSystem> ev_effect_ptc;
    Cells<engine::ParticleSystem> ev_hold_ptc;
    engine::Ref<engine::Animation> EV2_SAFE_BOX_ANI;
    engine::Ref<engine::ParticleSystem> ev2_safe_come_ptc;
    engine::Ref<engine::ParticleSystem> ev2_safe_silver_ptc;
    engine::Ref<engine::ParticleSystem> ev2_safe_gold_ptc;

    void BeginScript() override;
    void Reset() override;
    // The show record for a new event, as the reels stop.
    void StartShow();
    bool EventAction() override;
    void EventObjectStatusOff() override;
    void EventReelDark(bool sw);
    void EventFreeBoxSet(bool sw);
    void FreeSetSymbolBox(int i, int j, bool sw);
    // One frame of the free box's flight onto its cell (sw) or home; true
    // once it stands there.
    bool FreeEventSetbox(bool sw);
    void ChangeEffectSet(int i, int j);
    void SetFreeSpinFlame(bool sw);

private:
    bool Event01();
    bool Event02();
    void SetEvent01();
    void Event01Ready(int d);
    void Event01Start();
    void Event01Act(int d);
    void Event02Enter(int d);
    void Event02Ready(int d);
    void Event02Start(int d);
    void Event02Act(int d);
    void Event02Result(int d);
    // The last step of both events: the reels lit again and, on its last
    // frame, the win handed to the play state.
    bool EventEnd(int d, float flash_speed);
    void flash(engine::Rgba col, float speed) const;
    void total_text(int points);
    void sprite(const engine::Ref<engine::SpriteRenderer>& s, const char* base, int frame) const;
    // A coin still to collect (stat) and not yet opened (act), in reel and
    // row order; false when none is left.
    bool next_coin(int& i, int& j) const;
    bool coins_left() const;
    void safe_particles_stop();
    engine::Quat safe_turn(float degrees) const;
    games::GameBuilder& builder() const;
};

// The preview class, which t17 never starts.
class t17_yego : public games::IdlePreview {
public:
    ENGINE_CLASS(t17_yego);
};

class t17_bgact : public games::GameBgact {
public:
    ENGINE_CLASS(t17_bgact);
    struct BGMOVE {
        float move_speed = 0;
        engine::Vec3 target_pos{0, 0, 0.4f};
    };
    BGMOVE BgMove;
    engine::Ref<engine::GameObject> BG_CENTER_OBJ;
    engine::Ref<engine::GameObject> bg_light_obj;
    engine::Ref<engine::GameObject> BACK_NORMAL_OBJ;
    engine::Ref<engine::GameObject> BACK_FREE_OBJ;

    void BeginScript() override;
    void FrameUpdate() override;
    void BgKindSet(int kind) override;
    void BgLightOnOff(bool sw) override;
    void SetBgMoveSpeed(float speed) { BgMove.move_speed = speed; }
};
