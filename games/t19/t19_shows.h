#pragma once
// t19's shows. t19_event1 plays, in state 14, the two bonus events that pay
// a base-game win by themselves (the ship battle and the island pick, both
// handing the win to the play state on frame 60 of their last step) and, in
// every free spin, the chest that shoots the spin's wild cells onto the
// stopped reels one by one. t19_yego is the four-level preview that holds
// the reels while the win is teased; t19_bgact the sea: scrolling water, the
// rocking, sailing ship and the background camera. Every step counts its
// frames from 1; the counter starts again when the step changes.
#include <array>
#include <string>
#include <vector>

#include "engine/components.h"
#include "engine/vec.h"
#include "games/common/show_helpers.h"
#include "games/t19/t19_def.h"

class t19_event1 : public games::GameEvent {
public:
    ENGINE_CLASS(t19_event1);
    struct EV_SEQ {
        enum Value : int { ENTER = 0, READY = 1, START = 2, ACT = 3, RESULT = 4, END = 5 };
    };
    static constexpr int kItems = 16;
    static constexpr int kRows = 3;

    struct EVENTSTR : games::shows::StepSeq<EV_SEQ::END> {
        int total_score = 0;  // the total shown so far, per level
        int jumsu = 0;        // what is still to pay, per level
        engine::Vec3 target_pos{};
        // The chest show.
        int idx_i = 0;
        int idx_j = 0;
        int chest_left_su = 0;
        int chest_right_su = 0;
        int shoot_idx = 0;  // 0 left, 1 right, 2 finished
        engine::Vec3 sym_ptc_org_pos1{};
        engine::Vec3 sym_ptc_org_pos2{};
        // The island pick.
        int ev2_rot_time = 0;
        int ev2_count = 0;  // the item the cursor stands on
        int ev2_dest = 0;   // the item it stops on
        int ev2_get_jumsu = 0;
        float ev2_speed = 0;
        engine::Vec3 ev2_get_jumsu_org_pos{};
        // The ship battle.
        bool ev1_destroy_sw = false;
        bool ev1_final_sw = false;  // a final blow has come
        int ev1_hit_add_jum = 0;
        int ev1_hit_max_count = 0;
        // What the show paid, piece by piece in order (per level): the
        // battle's hits or the island's prizes.
        std::vector<int> paid;
    };

    // The kinds of a regular hit, one drawn by index; the pieces of kinds 0-2.
    static constexpr std::array<int, 7> ev1_hit_kind_dim = {0, 1, 0, 2, 1, 0, 0};
    static constexpr std::array<int, 3> kHitPieces = {5, 20, 100};
    static constexpr int kMaxHits = 60;
    static constexpr int kSinkFrom = 2000;
    // The kind of each ring item (0 the skull, 1-4 chests) and the prizes
    // of the chest kinds.
    static constexpr std::array<int, kItems> ev2_chest_kind_dim = {4, 0, 1, 0, 1, 2, 1, 0, 3, 0, 1, 0, 1, 2, 1, 0};
    static const std::array<std::vector<int>, 5> ev2_chest_jum_dim;

    // A regular hit's piece with `left` to pay: a kind drawn (again while a
    // 20 or a 100 does not fit), never more than is left.
    static int HitPiece(int left);
    // One pick of the island with `left` to pay: the ring item and its prize
    // (0 the skull, only when nothing is left). A pick that would leave less
    // than the smallest prize takes that rest too.
    struct Pick {
        int item = 0;
        int prize = 0;
    };
    static Pick DrawPick(int left);

    EVENTSTR EventStr;
    engine::Ref<engine::GameObject> REELFRAME_OBJ;
    engine::Ref<engine::GameObject> BG_CAMERA_OBJ;
    engine::Ref<engine::GameObject> laytitle_obj;
    engine::Ref<engine::Animation> EVENT_RESULT_ANI;
    engine::Ref<engine::Text> ev_result_jum_txt;
    std::array<std::array<engine::Ref<engine::ParticleSystem>, kRows>, games::REEL_COUNT> ev_effect_ptc;
    // The chest show.
    engine::Ref<engine::GameObject> ev_free_chest_point_light;
    std::array<engine::Ref<engine::Animation>, 2> EV_CHEST_ANI;
    std::array<engine::Ref<engine::ParticleSystem>, 2> ev_chest_sym_ptc;
    std::array<engine::Ref<engine::GameObject>, 2> ev_chest_symbol_obj;
    // The ship battle.
    engine::Ref<engine::GameObject> EV1_SHIP_OBJ;
    engine::Ref<engine::GameObject> EV1_PIRATE_OBJ;
    engine::Ref<engine::ParticleSystem> ev1_ship_boom_ptc, ev1_big_boom_ptc, ev1_shoot_ammo_ptc, ev1_hti_text_ptc;
    std::array<engine::Ref<engine::ParticleSystem>, 4> ev1_smog_ptc;
    engine::Ref<engine::Animation> EV1_SHIP_BATTLE_ANI;
    engine::Ref<engine::Text> ev1_hit_txt, ev1_total_txt;
    // The island pick.
    engine::Ref<engine::GameObject> EV2_ISLAND;
    std::array<engine::Ref<engine::Animation>, kItems> EV2_ITEM_ANI;
    engine::Ref<engine::GameObject> EV2_CURSOR_OBJ;
    engine::Ref<engine::ParticleSystem> ev2_cur_ptc;
    engine::Ref<engine::GameObject> EV2_GET_JUMSU;
    engine::Ref<engine::Text> ev2_get_jumsu_txt;
    engine::Ref<engine::ParticleSystem> ev2_get_ptc, ev2_miss_ptc;
    engine::Ref<engine::Text> ev2_total_txt;
    engine::Ref<engine::ParticleSystem> ev2_add_total_ptc;

    void BeginScript() override;
    void Reset() override { EventStr.dly = 0; }
    // The show's record as the reels stand: the chest from READY in free
    // spins, an event from its entry.
    void SetEvent() override;
    // One frame of the event of cbox.event1kind; true when it is over.
    bool EventAction() override;
    // One frame of the chest show; true when every wild cell is shot.
    bool FreeSpinEvent();
    // The right chest and its light beside the reels for the free spins.
    void FreeSpinEventStartSet(bool sw);
    // Reel i's slot on window row idx_j shows the composed face.
    void FreeChangeSymbol(int i, int idx_j);

private:
    bool EventEnter();
    bool Event01();
    void SetEvent01();
    bool Event01Ready();
    bool Event01Start();
    bool Event01Act();
    void Event01GetJumsu(int type);
    bool Event02();
    void SetEvent02();
    bool Event02Ready();
    bool Event02Start();
    bool Event02Act();
    bool Event02Rotation(bool stop_sw);
    // The result board of both events; true when it is over.
    bool EventResult(int bgm);
    // The first frame of END: the scene as the event found it.
    void RestoreScene(bool battle);
    // Frame 60 of END: the win handed to the play state.
    bool EventPay();
    void ships_drift();
    void ships_part();
    void hit_text(engine::Rgba col, const char* label, int piece);
    void flash(int type, engine::Rgba col, float speed) const;
    void total_text(const engine::Ref<engine::Text>& t, int points) const;
    games::GameBuilder& builder() const;
    class t19_bgact& bg() const;
};

class t19_yego : public games::GamePreview {
public:
    ENGINE_CLASS(t19_yego);
    struct YEGOSTR : games::shows::StepSeq<YEGO_SEQ::END> {
        int limit_dly = 0;
        engine::Vec3 reelframe_org_pos{};
    };
    YEGOSTR YegoStr;
    engine::Ref<engine::SpriteRenderer> yego_scope_spt;
    engine::Ref<engine::GameObject> YEGO_LIGHT_OBJ;
    engine::Ref<engine::GameObject> YEGO_TURVAIL_NESKE_OBJ;
    engine::Ref<engine::GameObject> YEGO_ISLAND_OBJ;
    engine::Ref<engine::GameObject> REELFRAME_OBJ;
    engine::Ref<engine::GameObject> EV_SYMBOL_EFX;
    engine::Ref<engine::GameObject> FREE_PTC_EFX;

    // Where level 3 places the raiding ship, and its speed ahead.
    static constexpr engine::Vec3 kRaiderAt{11.51f, 1.41f, 28.73f};
    static constexpr float kRaiderSpeed = 3.5f;

    void BeginScript() override;
    void StartSet() override;
    void FrameUpdate() override;
    void Action();
    // Free spins: the reel frame and the effect layers 0.8 to the left of
    // the frame's home; else all at home.
    void SetFramePos(bool freesw);
    void Reset() { YegoStr.act_sw = false; }

private:
    int level() const;
    void scope_scale(engine::Vec3 s);
    class t19_bgact& bg() const;
};

class t19_bgact : public games::GameBgact {
public:
    ENGINE_CLASS(t19_bgact);
    struct SHIPSTR {
        engine::Vec3 bg_ship_move_pos{8.5f, 0, 0};
        float bg_ship_move_speed = 0.3f;
        engine::Quat bg_ship_move_ang{};
        int bg_ship_ang_dir = 0;
        float move_speed = -0.03f;
        engine::Vec3 target_pos{0, 2, 50};
    };
    SHIPSTR ShipStr;
    std::string NormalSkyBox;
    std::string FreeSkyBox;
    engine::Ref<engine::GameObject> BG_CENTER_OBJ;
    engine::Ref<engine::GameObject> bg_cam_obj;
    engine::Ref<engine::GameObject> bg_normal_spt;
    engine::Ref<engine::GameObject> bg_free_spt;
    engine::Ref<engine::GameObject> BACK_EVENT2_OBJ;
    engine::Ref<engine::GameObject> BG_YEGO_SHIP;
    engine::Ref<engine::Animation> BG_YEGO_MARK_ANI;
    engine::Ref<engine::GameObject> BG_WATER_OBJ;
    engine::Ref<engine::GameObject> BG_EV1_WATER_OBJ;
    std::array<engine::Ref<engine::GameObject>, 3> bg_water_obj;

    // The camera's home, where the preview turns it to, and its speed.
    static constexpr engine::Vec3 kCamHome{0, 1.5f, -18};
    static constexpr engine::Vec3 kCamPreview{-20, 1.5f, -18};
    // The water strips' width: three of them scroll on end.
    static constexpr float kWaterStep = 0.02f;
    static constexpr float kWaterEnd = 32;
    static constexpr float kWaterBack = 96;

    bool load(const nlohmann::json& fields, std::string* error) override;
    void BeginScript() override;
    void FrameUpdate() override;
    void BgKindSet(int kind) override;
    void BgLightOnOff(bool) override {}
    void BgMarkYego(bool sw);
    void BgCamYegoMove(bool sw);
    void SetBgCamPos(engine::Vec3 pos);
    void SetBgYegoShip(bool sw);
    void BgWaterSet(bool bg_sw, bool ev1_bg_sw);
    void SetEvent2Bg(bool sw);
    void SetBgMoveSpeed(float speed) { ShipStr.move_speed = speed; }
    // The rocking angle for bg_ship_ang_dir 0 (+10 degrees) and 1 (-5).
    static engine::Quat RockAngle(int dir);
};
