#pragma once
// The texts and gauges of the game screen: the credit, prize, total-bet and
// bet-level meters, the win meter with its count-up effects and its flight,
// the total and per-line win texts of the result, the game message line, the
// free spins left, the machine-number line and the feature-time gauge (which
// also sends the once-a-second time count while the game is idle).
//
// Every scene part lives under "Canvas/UI_DOWN". The message kinds:
//   0 empty, 1 "PRESS START BUTTON" (30 frames on, 30 off), 2 "GOOD LUCK!!"
//   (60 frames, then 0; 6 in play mode 4), 3 "GAME OVER" (60 frames, then 1),
//   4 "FREE SPIN BONUS!!", 5 "NOT ENOUGH POINTS !!", 6 the next-preview notice
//   (4 to 6 blink 15 frames on, 15 off).
#include <cstdint>
#include <string>

#include "engine/components.h"
#include "engine/object.h"
#include "engine/vec.h"

// The flight of the win meter.
struct STRINGSTR {
    bool gamewin_act_sw = false;      // flying
    bool gamewin_up_sw = false;       // it has flown away from its start
    engine::Vec3 gamewin_org_pos{};   // local start position
    engine::Vec3 gamewin_target_pos{};
    float gamewin_speed = 0;          // units per second
};

class PG_string : public engine::Component {
public:
    ENGINE_CLASS(PG_string);
    // The feature-time gauge is full at this many seconds.
    static constexpr float kFeatureGaugeSeconds = 25.0f;

    STRINGSTR StringStr;

    engine::Ref<engine::GameObject> GAME_WIN_ANI_OBJ;
    engine::Ref<engine::Animation> GAME_WIN_ANI;
    engine::Ref<engine::Text> game_win_txt;
    engine::Ref<engine::ParticleSystem> win_count0_ptc;
    engine::Ref<engine::ParticleSystem> win_count1_ptc;
    engine::Ref<engine::ParticleSystem> win_count2_ptc;
    engine::Ref<engine::ParticleSystem> count_end_ptc;
    engine::Ref<engine::ParticleSystem> prize_win_ptc;

    engine::Ref<engine::Text> credit_txt;
    engine::Ref<engine::Text> prize_txt;
    engine::Ref<engine::Text> total_bet_txt;
    engine::Ref<engine::Text> multi_txt;

    engine::Ref<engine::GameObject> FREE_INFO;
    engine::Ref<engine::Text> free_su_txt;

    engine::Ref<engine::Text> win_info_txt;
    engine::Ref<engine::Text> machine_number_txt;
    engine::Ref<engine::Text> win_total_txt;
    engine::Ref<engine::Text> game_msg_txt;

    engine::Ref<engine::Image> sp_timer_gage_img;
    engine::Ref<engine::GameObject> sp_not_eligible_img;

    // Set-up at scene start; `line` has no effect.
    void BeginScript(int line);
    // Rewrites the win, credit, total-bet, prize and level meters.
    void UiTextInfoUpdate();
    // One frame of the message line; setsw restarts the current kind.
    void GameMassageUpdate(bool setsw);
    // sw false empties the total and line texts; sw true writes the total
    // text and, for seq 0, the line text of playstr.line_num with the line's
    // pay per level (any other seq empties the line text).
    void ResultStringUpdate(bool sw, int seq, int line_jumsu);
    // Shows the free-spins-left panel with freestr.su, or hides and empties it.
    void FreeRemainingUpdate(bool sw);
    void UiGameWinTextSet(bool sw);
    // Starts (actsw) or stops the win meter's flight towards target_pos, or
    // back to its start with comeback_sw, at m_speed units per second.
    void GameWinActSet(bool actsw, engine::Vec3 target_pos, float m_speed, bool comeback_sw);
    // One frame of the flight.
    void GameWinAct();
    // sw true: the count-up clip and 1 to 3 sparkle particles by type (0-2);
    // false: the stop clip, sparkles off.
    void WinCountEfxAct(bool sw, int type);
    // One frame of the feature-time gauge and the time count.
    void FeatureTimeBarAct();
    // Called by the second series; they do nothing.
    void PreViewWinJumsu(bool sw, int jumsu);
    void TwoTouchResultStringUpdate(bool sw);
    void CreditWindowSetpos(bool sw, engine::Vec3 n_pos);

    // Whole frames per second for a frame time in seconds, for the diagnostic
    // line: 0 when the frame time is 0 (the game is frozen) or not a number.
    static int32_t FramesPerSecond(float delta_time);

private:
    void blink(const char* text, int on_frames, int period);

    // What a meter last showed, so that a frame whose values have not
    // changed formats none of its texts again.
    struct Shown {
        engine::Text* text = nullptr;
        int64_t value[2] = {};
        // Whether `text` shows `a`, `b`; notes that it will from now on.
        bool holds(engine::Text* t, int64_t a, int64_t b = 0);
    };
    Shown shown_win_, shown_credit_, shown_total_bet_, shown_prize_, shown_level_;
};
