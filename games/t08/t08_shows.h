#pragma once
// t08's shows: the wild zones (t08_event1: the markers, which glide to the
// rows the builder drew while the reels spin, the hit flash as a reel lands,
// and the three shows of state 14: a reel wild from each hit zone, the
// middle zone's spread and its symbol wild), the preview, which t08 does not
// have (t08_yego), and the background with its veil, normal and free looks
// and drifting clouds (t08_bgact). Every step of a show counts its own
// frames from 1; the counter starts again when the step changes.
#include <array>

#include "engine/components.h"
#include "engine/vec.h"
#include "games/common/show_helpers.h"
#include "games/t08/t08_def.h"

class t08_event1 : public games::GameEvent {
public:
    ENGINE_CLASS(t08_event1);
    struct EV_SEQ {
        enum Value : int { READY = 0, START = 1, ACT = 2, ADDWIN = 3, END = 4 };
    };
    static constexpr int kRows = 4;
    template <class T>
    using Cells = std::array<std::array<engine::Ref<T>, kRows>, games::REEL_COUNT>;
    template <class T>
    using PerReel = std::array<engine::Ref<T>, games::REEL_COUNT>;

    struct EVENTSTR : games::shows::StepSeq<EV_SEQ::READY> {
        int idx_i = 0;  // the reel being shown
        int idx_j = 0;
        float reel_al = 1;
        std::array<int, games::REEL_COUNT> wild_zone_index{};
        std::array<engine::Vec3, games::REEL_COUNT> target_pos{};
        std::array<std::array<engine::Vec3, kRows>, games::REEL_COUNT> symbol_org_pos{};
    };

    EVENTSTR EventStr;
    Cells<engine::Animation> EV_SYMBOL_ANI;
    Cells<engine::SpriteRenderer> ev_symbol_spt;
    Cells<engine::SpriteRenderer> ev_box_spt;
    PerReel<engine::SpriteRenderer> ev_wild_zone_spt;
    engine::Ref<engine::SpriteRenderer> ev_view_symbol_spt;
    PerReel<engine::ParticleSystem> ev_wildzone_ptc;
    std::array<engine::Ref<engine::ParticleSystem>, kRows> ev_big_boom_ptc;
    engine::Ref<engine::ParticleSystem> ev_big_center_ptc;
    engine::Ref<engine::ParticleSystem> ev_center_ptc;

    void BeginScript() override;
    void SetEvent() override;
    // One frame of the show of the spin's zone hit; true when it is over (at
    // once for a kind the game does not have).
    bool EventAction() override;
    void EventObjectStatusOff() override;

    // ---- the zones ----
    // The spin's wild symbol on the display (with its sound).
    void SetWildSymbol(int kind);
    // Every shown marker glides toward its row of `rows` from now on.
    void SetWildZoneTargetPos(const std::array<int, games::REEL_COUNT>& rows);
    // The free spins' one middle zone (sw), or the base game's three, as
    // the builder's zone layout gives them.
    void SetFreeWildZone(bool sw);
    // One frame of the markers' glide.
    void EventWildZoneAct();
    // The hit particle of reel i at row j, with the sound of snd_type (0 the
    // landing flash, 1 a reel wild's flash, else a symbol wild's cell).
    void EventWildZonePtcPlay(int i, int j, int snd_type);
    // Reel i's slot at window row j shows the composed face with the win
    // clip; EventSymbolAni gives the win clip alone.
    void EventChangeEventSymbol(int i, int j);
    void EventSymbolAni(int i, int j);

private:
    bool Event01();
    bool Event02();
    bool Event03();
    // Every event cell of `reels` that still has its mark glides to its own
    // place at `speed`; one there loses the mark, is hidden and shows the
    // composed face. True once none is left.
    bool SpreadHome(std::initializer_list<int> reels, float speed);
    // The last step of the shows that end by the redraw: at frame 60 the
    // reels show the composed window; true then.
    bool Settle(int d);
    void ShowCell(int i, int j, bool on);
    void MoveCell(int i, int j, engine::Vec3 to);
    int ZoneRow(int i) const;
    int Rows(int i) const;
    int SlotOf(int i, int j) const;
    games::GameBuilder& builder() const;
};

// t08 has no preview: nothing holds the reels and nothing plays.
class t08_yego : public games::GamePreview {
public:
    ENGINE_CLASS(t08_yego);
};

class t08_bgact : public games::GameBgact {
public:
    ENGINE_CLASS(t08_bgact);
    int bg_idx = 0;  // the cloud layer that drifts: 0 normal, 1 free
    engine::Ref<engine::GameObject> BG_NORMAL_OBJ;
    engine::Ref<engine::GameObject> BG_FREE_OBJ;
    std::array<engine::Ref<engine::GameObject>, 2> BG_CLOUD_OBJ;

    void BeginScript() override;
    void BgKindSet(int kind) override;
    // The veil step, then the clouds' drift.
    void FrameUpdate() override;
};
