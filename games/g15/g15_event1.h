#pragma once
// Game g15's wild pictures over the reels, which its preview brings: in
// the base game the wild cells come up one every 69 frames on a random
// remaining cell; in free spins the struck reels show their wilds at once,
// with the reel effects 14 frames later.
#include <array>
#include <string>

#include "engine/components.h"
#include "games/common/module_frame.h"
#include "games/common/show_helpers.h"

class g15_event1 : public games::GameEvent {
public:
    ENGINE_CLASS(g15_event1);
    static constexpr int kReels = 5;
    static constexpr int kRows = 4;
    // Frames between two wild cells coming up.
    static constexpr int kCellFrames = 69;

    struct EVENTSTR {
        int seq = 0;
        bool act_sw = false;
        int dly = 0;
        int ev_kind = 0;
        int cnt = 0;
        std::string temp_sym;
    };
    EVENTSTR EventStr;

    template <class T>
    using Grid = std::array<std::array<engine::Ref<T>, kRows>, kReels>;
    Grid<engine::ParticleSystem> ev_symbol_ptc;
    Grid<engine::Animation> EV_SYMBOL_ANI;
    Grid<engine::SpriteRenderer> ev_symbol_spt;
    Grid<engine::SpriteRenderer> ev_back_spt;
    Grid<engine::SpriteRenderer> ev_box_spt;
    engine::Ref<engine::ParticleSystem> ev_hit_ptc;
    engine::Ref<engine::Animation> EV_MAIN_LAY_ANI;
    std::array<engine::Ref<engine::ParticleSystem>, kReels> ev_big_efx_ptc;

    void BeginScript() override;
    void Reset() override;
    void EventObjectStatusOff() override;
    void EventKind4Reset();
    // One frame of the wild-cell show; true once no wild cell is left.
    bool EventKind4Func();
    // Picks the next wild cell (moves its stat to act); true when none is left.
    bool EventKind4GetWild();
    void EvenBigWildFunc();
    void EvenBigWildEfxPlay();

private:
    void wild_picture(int i, int j);
};
