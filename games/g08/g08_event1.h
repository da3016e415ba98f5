#pragma once
// Game g08's feature shows. The stone wheel turns, slows to one degree a
// frame and stops on the angle of the spin's result; a beam from the main
// figure then carries the result onto the reels: the cash board counting up
// to the amount, the small wilds cell by cell, the wild reels reel by reel.
// The wild boxes: while the reels spin the beam sets a box on one cell of
// every reel; once they stand, each reel whose box caught a wild grows into
// a wild reel. Every wait is a count of frames or an arrival that always
// happens; none waits for a clip to end.
#include <array>
#include <string>

#include "engine/components.h"
#include "engine/vec.h"
#include "games/common/module_frame.h"
#include "games/common/show_helpers.h"

class g08_bgact;
class g08_cbox;
class g08_yego;

class g08_event1 : public games::GameEvent {
public:
    ENGINE_CLASS(g08_event1);
    static constexpr int kReels = 5;
    static constexpr int kRows = 3;
    // The wheel's top and bottom speed (degrees a frame) and their steps.
    static constexpr float kWheelTop = 10.0f;
    static constexpr float kWheelBottom = 1.0f;
    static constexpr float kWheelGain = 0.1f;
    static constexpr float kWheelLoss = 0.05f;

    struct EV_SEQ {
        enum Value : int { READY = 0, START = 1, ACT1 = 2, ACT2 = 3, ADDWIN = 4, END = 5 };
    };
    struct EVENTSTR : games::shows::StepSeq<EV_SEQ::READY> {
        int ev_kind = -1;
        float wheel_ang = 0;
        float wheel_speed = 0;
        int wheel_spin_act = 0;  // 0 speeding up, 1 slowing
        float stop_ang = 0;
        int wheel_jumsu = 0;     // cash counted so far, per level
        int beam_count = 0;      // the reel the beam works on
        int beam_hold_dly = 0;   // frames spent on it
        int beam_cnt = 0;        // the cell the beam works on (small wilds)
        std::string temp_sym;
    };
    struct EVBEAMSTR {
        float beamoffsetx = 0;
        engine::Vec3 org_pos{};
        engine::Vec3 des_pos{};
    };
    EVENTSTR EventStr;
    EVBEAMSTR EvBeamStr;

    engine::Ref<engine::Animation> EV_MAINFUNC_ANI;
    engine::Ref<engine::Animation> EV_STONE_WHEEL_ANI;
    engine::Ref<engine::Animation> EV_JUMSU_WIN_ANI;
    engine::Ref<engine::Text> ev_jumsu_win_txt;
    std::array<std::array<engine::Ref<engine::Animation>, kRows>, kReels> EV_SYMBOL_ANI;
    std::array<std::array<engine::Ref<engine::SpriteRenderer>, kRows>, kReels> ev_symbol_spt;
    std::array<std::array<engine::Ref<engine::SpriteRenderer>, kRows>, kReels> ev_box_spt;
    std::array<std::array<engine::Ref<engine::ParticleSystem>, kRows>, kReels> ev_symbol_ptc;
    engine::Ref<engine::LineRenderer> ev_beam_line;
    engine::Ref<engine::ParticleSystem> ev_beam_start_ptc;
    engine::Ref<engine::ParticleSystem> ev_beam_end_ptc;
    engine::Ref<engine::ParticleSystem> ev_stone_win_ptc;

    void BeginScript() override;
    void Reset() override;
    void EventObjectStatusOff() override;
    void FrameUpdate() override {}

    // The wheel show: started by the preview, one frame per call; true on
    // the frame it has ended (false while no feature is set). The frame's
    // EventAction() keeps its own name: the preview steps this show.
    void EventStartSet();
    bool EventAction() override;
    // The wild boxes: the beam's set-up, its frames while the reels spin
    // (true when done) and the growth of the wild reels after the stop.
    void Event1WildBoxSet();
    bool Event1WildBoxGiveAct();
    bool Event1WildBoxAction();

    bool GetEvent1SymbolBox(int i, int j) const;
    void Event1SymbolPtcPlay(int i, int j);
    // The wild reels' faces: every wild cell shows its part of the tall wild.
    void ChangeBigWildSymbol();
    void EventMainFuncAni(const std::string& name);
    void SetWheelAni(const std::string& name);
    // The wheel back at its resting height.
    void SetWheelReset();
    // The wheel turns at its bottom speed on the stop angle's whole degree.
    bool Event1WheelStop() const;
    static engine::Vec3 MoveToDesSpeed(engine::Vec3 org_pos, engine::Vec3 des_pos, float speed);
    void EventSetBeamAni();

private:
    bool Event1Func();
    void Event1WheelSpin();
    bool Event1JumsuWin();
    bool Event1SmallWild();
    bool Event1BigWild();
    bool end_step();
    void beam_colours(engine::Rgba line_end, engine::Rgba glow);
    void beam_widths(float start_step, float start_cap, float end_step, float end_cap);
    void beam_shown(bool on);
    void beam_source_at(engine::Vec3 p, bool line_too);
    void beam_end_at(engine::Vec3 p);
    void beam_move(float speed);
    void beam_end();
    int box_row(int i) const;
    engine::Vec3 cell_pos(int i, int j) const;
    void overlay(int i, int j, int kind, int frame, bool shown);
    g08_cbox& builder() const;
    g08_yego* preview() const;
    g08_bgact* bg() const;
};
