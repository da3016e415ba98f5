#pragma once
// t04's shows: the three event shows with the miner (t04_event1: covered
// cells, the mine train, the four covered reels), the thrown-ball preview
// that runs the event show on a hit (t04_yego), the background with its
// veil, sky boxes, light and drifting centre (t04_bgact), and the receiver of
// the event symbols' clip events (t04_ani_func). Every step of a show counts
// its own frames from 1; the counter starts again when the step changes.
#include <array>
#include <string>
#include <string_view>

#include "engine/components.h"
#include "engine/vec.h"
#include "games/common/show_helpers.h"
#include "games/t04/t04_def.h"

class t04_event1 : public games::GameEvent {
public:
    ENGINE_CLASS(t04_event1);
    struct EV_SEQ {
        enum Value : int { READY = 0, START = 1, ACT = 2, END = 3 };
    };
    struct EVENTSTR : games::shows::StepSeq<EV_SEQ::READY> {
        int idx_i = 0;  // the cell (reel, row) or the row in work
        int idx_j = 0;
        int sym_rand = 0;  // the train's rolling face; kept from one train to the next
    };
    static constexpr int kRows = 3;
    template <class T>
    using Cells = std::array<std::array<engine::Ref<T>, kRows>, games::REEL_COUNT>;

    EVENTSTR EventStr;
    std::array<engine::Ref<engine::GameObject>, games::REEL_COUNT> EV_REEL;
    Cells<engine::Animation> EV_SYMBOL_ANI;
    Cells<engine::SpriteRenderer> ev_symbol_spt;
    Cells<engine::SpriteRenderer> ev_cover_spt;
    Cells<engine::ParticleSystem> ev_effect_ptc;
    Cells<engine::ParticleSystem> ev_boom_ptc;
    engine::Ref<engine::Animation> EV_MINER_ANI;
    engine::Ref<engine::Animator> ev_miner_ani;
    engine::Ref<engine::SpriteRenderer> ev_miner_efx_spt;
    std::array<engine::Ref<engine::GameObject>, games::REEL_COUNT> ev_train_spt;
    engine::Ref<engine::GameObject> EV_RAIL_OBJ;
    engine::Ref<engine::ParticleSystem> ev_rail_ptc;

    void BeginScript() override;
    void Reset() override;
    void SetEvent() override;
    // One frame of the show of the spin's event kind; true when it is over
    // (at once for a spin without a kind).
    bool EventAction() override;
    void EventObjectStatusOff() override;
    void EvMinerAniSet(const char* aniname);
    void EvMinerEfxPlay(bool sw);
    void EventCoverShake(bool sw);
    bool GetEventStatus() const override { return false; }

private:
    bool Event01();
    bool Event02();
    bool Event03();
    // The first frames of the covering shows: the miner comes in and holds
    // its push.
    void MinerPush(int d);
    // The covers tremble; after `frames` the miner moves again and they open.
    void CoversTremble(int d, int frames);
    // The last step of every show: the miner leaves and comes back idle.
    bool MinerEnd(bool restore_speed);
    void cover_in(int i, int r);
    void open_cell(int i, int r);
    void face(int i, int r, int kind);
    void miner_speed(float speed);
    void miner_flag(const char* name);
    bool event_reel(int i) const;
    games::GameBuilder& builder() const;
};

class t04_yego : public games::GamePreview {
public:
    ENGINE_CLASS(t04_yego);
    struct YEGOSTR : games::shows::StepSeq<YEGO_SEQ::END> {
        int count = 0;
        float move_speed = 0;
        engine::Vec3 traget_pos{};
        float symbol_color = 1;
    };
    YEGOSTR YegoStr;
    engine::Ref<engine::Animation> YEGO_BALL_ANI;
    engine::Ref<engine::ParticleSystem> ev_yego_succ_ptc;
    engine::Ref<engine::ParticleSystem> ev_yego_miss_ptc;

    void BeginScript() override;
    void StartSet() override;
    void FrameUpdate() override;
    void Action();
    void Reset() { YegoStr.act_sw = false; }

private:
    // The ball's clip is over: its player switched off at the end, or the
    // clip no longer plays.
    bool ball_done() const;
    t04_event1* event() const;
};

class t04_bgact : public games::GameBgact {
public:
    ENGINE_CLASS(t04_bgact);
    struct BGMOVE {
        int dir = 0;
        float move_speed = 0;
        engine::Vec3 target_pos{-2.5f, 0, 2.5f};
    };
    BGMOVE BgMove;
    engine::Ref<engine::GameObject> BG_CENTER_OBJ;
    engine::Ref<engine::GameObject> bg_light_obj;
    engine::Ref<engine::GameObject> bg_cam_obj;
    engine::Ref<engine::GameObject> BACK_NORMAL_OBJ;
    engine::Ref<engine::GameObject> BACK_FREE_OBJ;
    // The two sky materials, named by the scene.
    std::string NormalSkyBox;
    std::string FreeSkyBox;

    bool load(const nlohmann::json& fields, std::string* error) override;
    void BeginScript() override;
    void FrameUpdate() override;
    void BgKindSet(int kind) override;
    void BgLightOnOff(bool sw) override;
};

// On each event symbol: its clips' events "CoverShow" (the cover comes in)
// and "CoverHide" (the cover opens on the symbol's face) show and hide the
// cell's cover.
class t04_ani_func : public engine::Component {
public:
    ENGINE_CLASS(t04_ani_func);
    bool on_event(std::string_view name) override;
};
