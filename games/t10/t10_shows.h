#pragma once
// t10's shows. t10_event1 plays the three features in the event state, after
// the reels stand: the fever bonus (the fever symbols gather and turn into
// digit reels that stop on the amount's digits), the coin bonus (the twelve
// coins reveal values that add up to the amount, the rest shown as "+L"),
// both paying the amount at their pay frame, and the coin change (each coin
// of the window turns into its drawn symbol, 40 frames apart); it also shows
// the free-spin multiplier. t10_yego has no preview: it only moves the reel
// frame aside in free spins. t10_bgact drifts the scenery back and forth.
// Every step counts its frames from 1; a motion by frame time lands within
// a bound of frames whatever the frame time.
#include <array>

#include "engine/components.h"
#include "engine/vec.h"
#include "games/common/show_helpers.h"
#include "games/t10/t10_def.h"

class t10_event1 : public games::GameEvent {
public:
    ENGINE_CLASS(t10_event1);
    struct EV_SEQ {
        enum Value : int { READY = 0, START = 1, ACT = 2, RESULT = 3, END = 4 };
    };
    static constexpr int kDigits = 5;
    static constexpr int kCoinCols = 3;
    static constexpr int kRows = 4;

    struct EVENTSTR : games::shows::StepSeq<EV_SEQ::END> {
        int idx_i = 0;  // coin bonus: the coin's column and row
        int idx_j = 0;
        std::array<std::array<int, kRows>, kCoinCols> ev2_jum{};
        int ev2_add_jum = 0;    // the part no coin shows
        int ev2_total_jum = 0;  // the values revealed so far
        engine::Vec3 symbol_group_org_pos{};
        engine::Vec3 target_pos{};
        std::array<engine::Vec3, kDigits> target_g_pos{};
        std::array<engine::Vec3, games::REEL_COUNT> ev1_symbol_org_pos{};
        std::array<int, kDigits> ev1_dim_jumsu{};  // the wanted digit, units first
        std::array<int, kDigits> ev1_dim_num{};    // the digit shown (-1 stopped)
        int ev1_su = 0;   // digit reels
        int ev1_idx = 0;  // the digit reel rolling
        int count_dly = 0;
        int slide = 0;  // frames the rolling face has been sliding
        engine::Vec3 ev3_symbol_org_pos{};
        // What the running show has paid (points x level), 0 before its pay frame.
        int paid = 0;
    };

    EVENTSTR EventStr;
    engine::Ref<engine::Animation> MAINFUNC_ANI;
    // The fever bonus.
    engine::Ref<engine::Text> ev1_level_txt;
    engine::Ref<engine::GameObject> EV1_SYMBOL_GROUP;
    std::array<engine::Ref<engine::GameObject>, games::REEL_COUNT> ev1_symbol_spt;
    engine::Ref<engine::SpriteRenderer> ev1_symbol_back_spt;
    std::array<engine::Ref<engine::Animation>, kDigits> EV1_NUMBER_ANI;
    std::array<engine::Ref<engine::SpriteRenderer>, kDigits> ev1_number_spt;
    std::array<engine::Ref<engine::SpriteRenderer>, kDigits> ev1_box_spt;
    engine::Ref<engine::GameObject> EV1_FRAME_OBJ;
    engine::Ref<engine::ParticleSystem> ev1_reel_ptc, ev1_hit_ptc, ev1_symbol_hit_ptc;
    std::array<engine::Ref<engine::ParticleSystem>, 3> ev1_symbol_come_ptc;  // for 3, 4 and 5 reels
    // The coin bonus.
    engine::Ref<engine::GameObject> EV2_SYMBOL_GROUP;
    std::array<engine::Ref<engine::GameObject>, kCoinCols> EV2_SYMBOL_OBJ;
    std::array<std::array<engine::Ref<engine::SpriteRenderer>, kRows>, kCoinCols> ev2_symbol_spt;
    engine::Ref<engine::Text> ev2_add_jum_txt, ev2_total_jum_txt;
    engine::Ref<engine::ParticleSystem> ev2_coin_start_ptc, ev2_coin_hit_ptc, ev2_symbol_come_ptc, ev2_coin_get_ptc;
    // The coin change.
    engine::Ref<engine::ParticleSystem> ev3_change_ptc;
    engine::Ref<engine::GameObject> EV3SYMBOL;
    std::array<engine::Ref<engine::GameObject>, 2> ev3_symbol_spt;
    // The free-spin multiplier.
    engine::Ref<engine::Text> ev_free_mul_txt;
    engine::Ref<engine::ParticleSystem> ev_free_ptc;
    engine::Ref<engine::GameObject> ev_free_back_spt;

    void BeginScript() override;
    // The main class starts the show as the reels stand.
    void SetEvent() override;
    // One frame of the show of cbox.event1kind; true when it is over (at
    // once for a kind without a show).
    bool EventAction() override;
    void FrameUpdate() override;

    // The coin values of a coin bonus of `amount` points: by column and row,
    // and the rest that no coin shows.
    struct CoinSplit {
        std::array<std::array<int, kRows>, kCoinCols> coins{};
        std::array<int, kCoinCols> left{};
    };
    static CoinSplit SplitCoins(int amount);
    // The face sprite of a coin value (the amount symbol paying it for three).
    static const char* CoinSprite(int value);
    // The digit a rolling digit reel shows after `digit` (units reel too).
    static int NextDigit(int digit) { return (digit + 1) % 10; }

    // Reel i's first face slot on window row j plays its win clip, with
    // `composed` first taking the composed symbol.
    void EventChangeEventSymbol(int i, int j, bool composed);
    void EventChangePtcPlay(int i, int j);
    void Event2StopPtc(int i);
    // The multiplier display: shown or hidden at the change into or out of
    // free spins, and this spin's multiplier in its colour.
    void EventFreeFirstSet(bool sw);
    void EventFreeXXSet();
    static engine::Rgba MultiplierColour(int mul);

private:
    bool Event01();
    bool Event02();
    bool Event03();
    void SetEvent01();
    void SetEvent02();
    void SetEvent03();
    bool FeverReady(int d);
    bool FeverStart(int d);
    bool FeverDigits(int d);
    bool FeverResult(int d);
    bool CoinReady(int d);
    bool CoinStart(int d);
    bool CoinAct(int d);
    bool CoinResult(int d);
    bool ShowEnd(int d, bool fever);
    // The show's pay: playstr.jumsu = the bonus x the bet level.
    void Pay();
    void TurnChangeSprites();
    engine::SpriteRenderer* coin(int c, int r) const;
    games::GameBuilder& builder() const;
};

class t10_yego : public games::GamePreview {
public:
    ENGINE_CLASS(t10_yego);
    struct YEGOSTR {
        engine::Vec3 org_pos{};
    };
    YEGOSTR YegoStr;
    engine::Ref<engine::GameObject> REELFRAME;
    engine::Ref<engine::GameObject> EVENT1_;
    engine::Ref<engine::GameObject> FREE_PTC_EFX;

    void BeginScript() override;
    // Free spins: the reel frame and the event and free-spin effect layers
    // one unit to the left; else back at the reel frame's place.
    void SetFramePos(bool freesw);
};

class t10_bgact : public games::GameBgact {
public:
    ENGINE_CLASS(t10_bgact);
    // The scenery drifts between z 3 and z 0 at this speed.
    static constexpr float kDriftSpeed = 0.2f;
    static constexpr float kDriftFar = 3.0f;
    engine::Vec3 bg_target_pos{0, 0, kDriftFar};
    bool zoomsw = false;
    engine::Ref<engine::GameObject> BG_CENTER_OBJ;
    engine::Ref<engine::GameObject> BG_NORMAL_OBJ;
    engine::Ref<engine::GameObject> BG_FREE_OBJ;

    void BeginScript() override;
    void FrameUpdate() override;
    void BgKindSet(int kind) override;
    void BgEventSet(bool sw) { zoomsw = sw; }
};
