#pragma once
// The extra-win show: the part of a spin's win that no pay line pays
// (playstr.addjumsu) is split per bet level into decimal places, one coin per
// non-zero place over its reel (units over reel 0, tens over reel 1,
// hundreds over reel 2, thousands over reel 3, the rest over reel 4); the
// coins fly one after the other into the extra-win panel, whose number adds
// up as they land. When the level does not divide the extra win, the units
// coin also carries the remainder, so the panel ends showing exactly what is
// paid.
//
// Scene parts: "EXTRA_WIN/EXTRA_MONEY_ANI" (the panel, clips
// "extra_money_come" and "extra_money_win") with "lay_extra_win_obj" (the
// landing point) holding "extra_Text" and "ex_win_hit_ptc";
// "EXTRA_WIN/EXTRA_COIN_GROUP" with "EXTRA_COIN_ANI0" .. "EXTRA_COIN_ANI4"
// (clip "extra_coin_come"), each with "extra_coin_obj" > "ex_coin_jum_text",
// and "ex_win_start_ptc"; the sounds "34extra_win_go_snd",
// "35extra_win_stop_snd", "36extra_win_jumsu_snd", "37extra_win_hit_snd"
// under "SOUND_/PUB_SOUND".
#include <array>
#include <cstdint>

#include "engine/components.h"
#include "engine/object.h"
#include "engine/vec.h"

struct EXTRA_SEQ {
    enum Value : int32_t { READY = 0, START = 1, ACT = 2, END = 3 };
};

struct EXTRASTR {
    static constexpr int kReels = 5;
    int32_t seq = 0;             // 0 coins appear, 1 coins fly
    int32_t dly = 0;             // frames in the stage
    int32_t extra_jum = 0;       // the spin's extra win (points x level)
    int32_t extra_temp_jum = 0;  // points per level landed so far
    engine::Vec3 target_pos{};   // world position of the landing point
    std::array<bool, kReels> act_sw{};             // coin on screen
    std::array<bool, kReels> possible_sw{};        // coin waiting to appear
    std::array<int32_t, kReels> reel_axtra_jum{};  // place value, points per level
    std::array<int32_t, kReels> coin_dly{};        // frames before the coin flies
};

class PUB_extra_win : public engine::Component {
public:
    ENGINE_CLASS(PUB_extra_win);
    static constexpr int kReels = EXTRASTR::kReels;
    // Coin flight speed, units per second.
    static constexpr float kCoinSpeed = 8.0f;
    // Degrees a waiting coin turns per frame.
    static constexpr float kCoinTurn = 10.0f;

    EXTRASTR ExtraStr;

    engine::Ref<engine::GameObject> EXTRA_MONEY_OBJ;
    engine::Ref<engine::Animation> EXTRA_MONEY_ANI;
    engine::Ref<engine::GameObject> lay_extra_win_obj;
    engine::Ref<engine::Text> extra_txt;
    engine::Ref<engine::ParticleSystem> ex_win_hit_ptc;
    engine::Ref<engine::ParticleSystem> ex_win_start_ptc;
    std::array<engine::Ref<engine::Animation>, kReels> EXTRA_COIN_ANI;
    std::array<engine::Ref<engine::GameObject>, kReels> extra_coin_obj;
    std::array<engine::Ref<engine::Text>, kReels> extra_coin_jum_txt;

    engine::Ref<engine::AudioSource> EXTRA_WIN_GO_SND;
    engine::Ref<engine::AudioSource> EXTRA_WIN_STOP_SND;
    engine::Ref<engine::AudioSource> EXTRA_WIN_JUMSU_SND;  // not played
    engine::Ref<engine::AudioSource> EXTRA_WIN_HIT_SND;

    void BeginScript();
    // At every spin start, after the outcome builder has set addjumsu.
    void ExtraWinReset();
    // On entering the extra-win state.
    void ExtraWinStartSet();
    // One frame of the extra-win state; true when it is over (60 frames after
    // the last coin has landed).
    bool ExtraWinPlay();
    // Makes reel i's waiting coin appear (nothing when none waits).
    void ExtraReelStopAct(int i);
    // Turns every coin that waits or flies.
    void FrameUpdate();
    void ExtraWinTextSetActive(bool sw);
    // Called by the second series; does nothing.
    void ExtraWinRemove();

    // The level the extra win is divided by: playstr.gamelevel, or 1 (logged)
    // when it is below 1.
    static int32_t DivideLevel();

private:
    void coin_step(int i);
    int32_t landed_amount() const;

    // Per reel: the coin's start position, where it appears again at the
    // next extra win (it would otherwise stay where it landed).
    std::array<engine::Vec3, kReels> coin_org_pos_{};
    // The part of the extra win that the level does not divide; carried by
    // the units coin.
    int32_t rest_ = 0;
    bool rest_landed_ = false;
    int32_t level_ = 1;
};
