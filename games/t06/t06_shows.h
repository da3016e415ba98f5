#pragma once
// t06's shows: the big-wild reveal and the hit-ladder panel of the free
// spins with its markers (t06_event1, which also keeps the ladder's prizes
// and plan), the preview that runs the reveal while the reels spin and then
// releases them (t06_yego), and the background with its veil, normal and
// free looks, comets and drifting centre (t06_bgact). Every step counts its
// own frames from 1; the counter starts again when the step changes.
#include <array>

#include "engine/components.h"
#include "engine/vec.h"
#include "games/common/show_helpers.h"
#include "games/t06/t06_def.h"

class t06_event1 : public games::GameEvent {
public:
    ENGINE_CLASS(t06_event1);
    struct EV_SEQ {
        enum Value : int { READY = 0, START = 1, ACT = 2, ADDWIN = 3, END = 4 };
    };
    static constexpr int kRungs = 13;
    static constexpr int kFreeSpins = 3;
    struct EVENTSTR : games::shows::StepSeq<EV_SEQ::READY> {
        float big_wild_al = 0;
        // The hit ladder: the hits of the highest rung these free spins
        // reach, the hits so far, the current rung (hits - 3) and the hits
        // planned for free spins 1, 2 and 3.
        int free_hit_max = 0;
        int free_hit_su = 0;
        int free_hit_idx = 0;
        std::array<int, kFreeSpins> free_hit_per_spin{};
    };

    EVENTSTR EventStr;
    // The total the ladder has paid once rung k (k + 3 hits) is reached, in
    // points per bet level.
    std::array<int, kRungs> jumdim{100, 200, 300, 500, 1000, 2000, 3000, 5000, 7000, 10000, 20000, 30000, 50000};
    engine::Ref<engine::GameObject> FREE_PTC_EFX_OBJ;
    engine::Ref<engine::GameObject> REELFRAME_OBJ;
    engine::Ref<engine::GameObject> FREE_GAME_UI_OBJ;
    std::array<engine::Ref<engine::Text>, kRungs> free_jum_txt;
    engine::Ref<engine::ParticleSystem> free_loc_ptc;
    std::array<engine::Ref<engine::ParticleSystem>, games::REEL_COUNT> free_ev_ptc;
    std::array<engine::Ref<engine::ParticleSystem>, games::REEL_COUNT> ev_big_ptc;
    std::array<engine::Ref<engine::SpriteRenderer>, games::REEL_COUNT> ev_big_symbol_spt;

    void BeginScript() override;
    void Reset() override;
    void SetEvent() override;
    bool EventAction() override;
    void EventObjectStatusOff() override;
    // Opens (at the start of free spins: the panel, the starting rung paid,
    // the remaining hits planned) or closes the ladder.
    void SetFreeSpinEvent(bool sw);
    // One bonus symbol landed on reel i, window row j, in a free spin.
    void AddFreeHitSu(int i, int j);
    // The pay of a free spin whose window shows su bonus symbols: the prize
    // of the rungs they climb, or -1 when su is not the plan of this spin.
    int FreeSuCheck(int su) const;
    // The hits planned for the current free spin (0 outside spins 1-3).
    int planned_hits() const;
    void FrameUpdate() override {}

private:
    // The big-wild reels: those whose row-0 cell the builder marked.
    bool big_wild_reel(int i) const;
    void marker_to_rung(int rung);
    void free_frame_at(float x);
};

class t06_yego : public games::GamePreview {
public:
    ENGINE_CLASS(t06_yego);
    // Of the frame's preview steps t06 uses READY, EVENT_START, EXTRA_WIN,
    // FINISH and END.
    struct YEGOSTR : games::shows::StepSeq<YEGO_SEQ::END> {
        int kind = 0;
    };
    YEGOSTR YegoStr;

    void BeginScript() override;
    void StartSet() override;
    // One step; the main class calls it every frame while act_sw.
    void Action();
    void FrameUpdate() override {
        if (YegoStr.act_sw) Action();
    }
    void Reset() { YegoStr.act_sw = false; }

private:
};

class t06_bgact : public games::GameBgact {
public:
    ENGINE_CLASS(t06_bgact);
    struct BGMOVE {
        float move_speed = 0;
        engine::Vec3 target_pos{3.1f, 0, 0};
    };
    BGMOVE BgMove;
    engine::Ref<engine::GameObject> BG_CENTER_OBJ;
    engine::Ref<engine::GameObject> BG_NORMAL_OBJ;
    engine::Ref<engine::GameObject> BG_FREE_OBJ;
    std::array<engine::Ref<engine::ParticleSystem>, 2> bg_commet_ptc;

    void BeginScript() override;
    void BgKindSet(int kind) override;
    // The veil step, then the drift.
    void FrameUpdate() override;
    void BgSpeedForSpin(float speed) { BgMove.move_speed = speed; }
};
