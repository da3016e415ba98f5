#pragma once
// Game g06's hammer shows, run by the preview while the reels spin: the
// event board (a 3D copy of the window) and sprites laid over the window's
// cells. Each event has its hammer: 1 the right one (scattered cells struck
// up to five times), 2 the downward one (many cells at once behind a
// roulette), 3 the left one (whole reels struck up to five times), 4 the
// upward one (reel 0, then the other whole reels). Every step is counted in
// frames and ends on its count; no step waits on a clip.
#include <array>
#include <string>

#include "engine/components.h"
#include "engine/vec.h"
#include "games/common/module_frame.h"
#include "games/common/show_helpers.h"

class g06_event1 : public games::GameEvent {
public:
    ENGINE_CLASS(g06_event1);
    static constexpr int kReels = 5;
    static constexpr int kRows = 3;
    static constexpr int kHammers = 4;

    struct EV_SEQ {
        enum Value : int { READY = 0, START = 1, ACT = 2, ADDWIN = 3, END = 4 };
    };
    struct EVENTSTR : games::shows::StepSeq<EV_SEQ::READY> {
        int rot_count = 0;    // strikes so far
        int symbol_kind = 0;  // the roulette's symbol, 0-10
        std::string temp_sym;
        engine::Vec3 ev3d_org_pos{};
    };
    EVENTSTR EventStr;

    template <typename T>
    using Grid = std::array<std::array<engine::Ref<T>, kRows>, kReels>;

    engine::Ref<engine::GameObject> EV3D_SYMBOL;
    engine::Ref<engine::Animation> MAIN_ANI;
    std::array<engine::Ref<engine::Animation>, kHammers> EV_HAMMER_ANI;
    std::array<engine::Ref<engine::ParticleSystem>, kHammers> ev_hit_ptc;
    std::array<engine::Ref<engine::Animation>, kReels> EV_REEL_ANI;
    std::array<engine::Ref<engine::GameObject>, kReels> ev_line_big_box;
    Grid<engine::Animation> EV_SYMBOL_ANI;
    Grid<engine::SpriteRenderer> ev_symbol, ev_box, ev_back;
    Grid<engine::ParticleSystem> ev_symbol_ptc;
    Grid<engine::SpriteRenderer> ev_symbol_spt, ev_back_spt, ev_box_spt;

    void BeginScript() override;
    void Reset() override;
    // Prepares the show of this spin's event.
    void EventSet();
    // One step of the show; true in the frame in which it ends.
    bool EventAction() override;
    void EventObjectStatusOff() override;
    void EventHammerAni(int idx, const std::string& ani);

    // The board's rotation about z, in degrees.
    float board_rotation() const { return board_rot_; }

private:
    bool Event1Action();
    bool Event2Action();
    bool Event3Action();
    bool Event4Action();
    bool strike_show(bool reels);
    bool strike_choice(bool reels);
    void strike_effects(int h);
    void arrival();
    void leave();
    void reveal(int i, int j, bool particles);
    void show_pending();
    void roulette(int every, Grid<engine::SpriteRenderer>& sprites);
    void ease_board(float target);
    void big_boxes(bool on);
    WILD_STR& cell(int i, int j) const;
    int symbol() const;
    engine::SpriteRef face(int kind) const;
    void got() const;

    float board_rot_ = 0;
};
