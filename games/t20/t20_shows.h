#pragma once
// t20's shows: the preview of passing sea creatures that holds the reels
// (t20_yego); the background with its fog colours, light, drift, bubble
// sound and the three bonus backgrounds (t20_bgact); and the three bonus
// games with their shared entry (the title roulette), result board and
// return (t20_event1). Every step of a show counts its own frames from 1;
// the counter starts again when the step changes.
#include <array>
#include <vector>

#include "engine/components.h"
#include "engine/vec.h"
#include "games/common/show_helpers.h"
#include "games/t20/t20_def.h"

// ---------------------------------------------------------------- sums -----
// How the bonus games divide their amount (points per level). Each draw
// follows the game's rule; an amount that the rule's steps of 5 cannot use
// up ends all the same, the piece left over taking the rest, so the pieces
// always add up to the amount.

// The fish values, drawn with equal chance per entry (5 twice as likely).
inline constexpr int kFishValues[7] = {5, 10, 20, 30, 5, 50, 100};
// The next fish with `left` still to pay: a value that fits, or below 5
// the rest itself.
int draw_fish(int left);
// The fish object (0-3) that shows a fish of `value`.
int fish_kind(int value);

// The amounts of the three chest spins: 15 each (less, evenly, for an
// amount below 45), the rest in steps of 5 to 25 on spins drawn at random;
// what no step of 5 carries goes into the last spin played ([0]).
std::array<int, 3> split_chest_rounds(int amount);

// One chest spin: `amount` hidden in up to 12 chests, in steps of 5 to 25,
// on at most 3 to 12 winners (the bound drawn first); what no step of 5
// carries goes into one winning chest.
inline constexpr int kChests = 12;
std::array<int, kChests> fill_chests(int amount);

// The golden treasure's prizes by item kind, the item kind on each drum face.
inline constexpr int kTreasurePrizes[5] = {20000, 10000, 5000, 3000, 1500};
inline constexpr int kDrumFaces[10] = {0, 1, 2, 3, 4, 0, 1, 2, 3, 4};
struct TreasurePrize {
    int kind = 0;   // the prize's item kind
    int prize = 0;
    int extra = 0;  // the rest, paid as extra win in the game
};
// The largest prize that fits `amount` (at least the smallest prize).
TreasurePrize treasure_prize(int amount);
// The item kind of the next drum spin: a kind with fewer than two items,
// or the prize kind with two once every kind has one.
int draw_item_kind(const std::array<int, 5>& got, int prize_kind);
// A drum face showing item kind `kind`.
int draw_face(int kind);

// ---------------------------------------------------------------- games ----

class t20_event1 : public games::GameEvent {
public:
    ENGINE_CLASS(t20_event1);
    struct EV_SEQ {
        enum Value : int { ENTER = 0, READY = 1, START = 2, ACT = 3, ACT2 = 4, RESULT = 5, END = 6 };
    };
    struct EVENTSTR : games::shows::StepSeq<EV_SEQ::END> {
        engine::Vec3 target_pos{};
        engine::Vec3 temp_pos{};
        int total_jumsu = 0;  // the total paid so far (golden treasure: its prize)
        int bonusjum = 0;     // fish escape: the last fish; golden treasure: the extra win
        int count = 0;        // fish caught (at most 40); the chest index
        int chance = 0;       // chest spins left
        std::array<float, kChests> ev2_rot_speed{};
        std::array<int, kChests> ev2_win_jum{};
        std::array<int, 3> ev2_round_jum{};
        bool ev3_roate_stat = false;  // the drum spins freely
        float ev3_rotate_speed = 0;
        float ev3_rotate_angle = 0;   // the drum's angle about its vertical axis
        float ev3_taget_angle = 0;
        int ev3_target_idx = 0;
        std::array<int, 5> ev3_got_icon_su{};
        int ev3_item_kind = 0;
        int ev3_prize_kind = 0;
        // What the bonus game paid, payment by payment in order (per level):
        // each fish, each opened chest, the treasure's prize and its extra.
        std::vector<int> paid;
    };
    // The frames the entry returns on for each game (fish escape first).
    static constexpr int kEnterEnd[3] = {480, 660, 840};
    static constexpr int kMaxFish = 40;

    EVENTSTR EventStr;
    engine::Ref<engine::GameObject> REELFRAME_OBJ;
    engine::Ref<engine::Animation> EVENT_RESULT_ANI;
    engine::Ref<engine::Text> event_chance_txt, event_total_jum_txt, event_result_jum_txt, event_title_txt;
    engine::Ref<engine::ParticleSystem> ev_total_ptc;
    engine::Ref<engine::GameObject> EV1_FISH_GROUP;
    engine::Ref<engine::Animation> EV1_GET_FISH_ANI;
    std::array<engine::Ref<engine::GameObject>, 4> EV1_FISH_KIND_OBJ;
    engine::Ref<engine::Text> ev1_jum_txt;
    engine::Ref<engine::Animation> EV2_CHEST_GROUP_ANI;
    std::array<engine::Ref<engine::Animation>, kChests> EV2_CHEST_ANI;
    engine::Ref<engine::Text> ev2_get_jum_txt;
    engine::Ref<engine::GameObject> EV3_REEL_GROUP, EV3_REELS, EV3_PAY_TABLE;
    std::array<engine::Ref<engine::GameObject>, 10> EV3_ITEM_OBJ;
    std::array<std::array<engine::Ref<engine::GameObject>, 3>, 5> EV3_GET_ICON;
    std::array<engine::Ref<engine::GameObject>, 5> EV3_G_ICON;
    std::array<engine::Ref<engine::ParticleSystem>, 5> ev3_win_ptc;
    std::array<engine::Ref<engine::Text>, 5> ev3_pay_jum_txt;
    engine::Ref<engine::ParticleSystem> ev3_get_ptc, ev3_hit_ptc;
    engine::Ref<engine::Text> ev3_extra_win_txt;
    engine::Ref<engine::Animation> EV3_WINBOX_ANI;

    void BeginScript() override;
    void Reset() override { EventStr.dly = 0; }
    // The record for a new bonus game, as the reels stop.
    void SetEvent() override;
    bool EventAction() override;
    // The common entry of game `ev_num`: true on the frame it begins.
    bool EventEnter(int ev_num);

private:
    bool Event01();
    bool Event02();
    bool Event03();
    void SetEvent01();
    void SetEvent02();
    void SetEvent03();
    bool Event01Ready();
    bool Event01Start();
    bool Event01Act();
    void Event01End();
    bool Event02Ready();
    bool Event02Start();
    bool Event02Act();
    bool Event03Ready();
    bool Event03Start();
    bool Event03Act();
    bool Event03Act2();
    void Event3ItemAni();
    // The common result board and return with the game's pay; true on the
    // last frame, the pay (x level) in playstr.jumsu.
    bool EventResult(int pay);
    bool EventEnd(int pay);
    void flash(engine::Rgba col, float speed) const;
    int builder_amount() const;
    int& builder_bonus() const;
};

// ---------------------------------------------------------------- preview --

class t20_yego : public games::GamePreview {
public:
    ENGINE_CLASS(t20_yego);
    struct YEGOSTR : games::shows::StepSeq<YEGO_SEQ::END> {
        float move_speed = 0;
        int yego_count = 0;
        engine::Vec3 reelframe_org_pos{};
        engine::Vec3 traget_pos{};
        engine::Vec3 fish_org_pos{}, jelly_org_pos{}, sting_org_pos{}, whale_org_pos{};
    };
    // The frames of the preview's pause after each group, its frame's way
    // back and the release after it.
    static constexpr int kPause = 120;
    static constexpr int kBack = 60;
    static constexpr int kRelease = 30;

    YEGOSTR YegoStr;
    engine::Ref<engine::GameObject> BG_FISH_GROUP, BG_STINGRAY_GROUP, BG_JELLYFISH_GROUP, BG_WHALE_OBJ;
    engine::Ref<engine::GameObject> REELFRAME_OBJ;

    void BeginScript() override;
    void StartSet() override;
    void FrameUpdate() override;
    void Action();
    void Reset() { YegoStr.act_sw = false; }

private:
    void frame_towards(engine::Vec3 to) const;
};

// ---------------------------------------------------------------- background

class t20_bgact : public games::GameBgact {
public:
    ENGINE_CLASS(t20_bgact);
    struct BGMOVE {
        int bg_dly = 0;           // frames since the last bubble sound
        int buble_snd_point = 0;  // the frame count of the next one
        int ev_type = 0;          // the bonus background shown, 0 none
        float bg_move_value = 0;  // drift phase
    };
    static constexpr int kBubbleFrom = 240;
    static constexpr int kBubbleTo = 599;

    BGMOVE BgMove;
    engine::Ref<engine::GameObject> BG_CENTER_OBJ, BG_CAM_OBJ, BG_NORMAL_OBJ, BG_EVENT_OBJ, BG2D_OBJ;
    engine::Ref<engine::Light> bg_light_cmp;  // the light of bg_light
    std::array<engine::Ref<engine::GameObject>, 3> BG_EV_STRUCT_OBJ;
    std::array<engine::Ref<engine::SpriteRenderer>, 3> bg2d_spt_obj;

    void BeginScript() override;
    void BgKindSet(int kind) override;
    void EventBackGroundKindSet(bool sw, int type);
    void FrameUpdate() override;
};
