#pragma once
// The control panel of a game scene ("Canvas/UI_DOWN/BUTTON"): spin, stop,
// bet level down and up, home, help, buy, sound and auto play. A spin press
// sends the spin request and sets the play state to wait for its answer; the
// buttons' enabled states follow the phase of play; the machine-number text
// carries the diagnostic line. In test mode (no server) the panel debits the
// credit itself, offers the test keys A (a community bomb event) and P (a
// jackpot flag) and draws the test wins of the outcome builders.
#include <array>
#include <cstdint>
#include <string>

#include "engine/components.h"
#include "engine/object.h"
#include "framework/p_def.h"

class PG_buttoncheck : public engine::Component {
public:
    ENGINE_CLASS(PG_buttoncheck);
    static constexpr int32_t kMinLevel = 1;
    static constexpr int32_t kMaxLevel = 10;

    // 1 once the home button was pressed; the game leaves when it sees it.
    int32_t GAME_EXIT_SWITCH = 0;

    engine::Ref<engine::AudioSource> CLICK_SND;
    engine::Ref<P_def> PB_DEF;

    // The buttons; games enable, disable, show and hide some of them around
    // their own phases.
    engine::Ref<engine::Button> Button_spin;
    engine::Ref<engine::Button> Button_stop;
    engine::Ref<engine::Button> Button_bet_up;
    engine::Ref<engine::Button> Button_bet_down;
    engine::Ref<engine::Button> Button_home;
    engine::Ref<engine::Button> Button_help;
    engine::Ref<engine::Button> Button_buy;
    engine::Ref<engine::Button> Button_auto;
    engine::Ref<engine::Button> Button_sound;
    engine::Ref<engine::Image> auto_light_img;
    engine::Ref<engine::Image> Sound_img;

    float auto_dly = 0;    // seconds since the auto light last toggled
    float deltaTime = 0;   // the smoothed frame time in seconds
    bool fpssw = false;    // the diagnostic line is on

    // Set-up at scene start: links, buttons bound, the auto button's sprite
    // and light by playstr.autosw, then ButtonFrameReset.
    void BeginScript();

    // The spin press, also auto play's: with credit for the total bet the
    // running panel and the spin request; without, auto play goes off. Once
    // home was pressed it only clicks.
    void OnClick_Spin();
    // Starts the paid spin: the request and the wait for its answer (in test
    // mode the credit is debited here and play goes on at once).
    void SpinStartNet();
    void OnClick_Stop();
    // kind 1 steps the bet level up, 0 down; any other kind changes nothing.
    void OnClick_Bet(int kind);
    // Home: the game leaves to the lobby; refused (only the click) while a
    // spin request is out.
    void OnClick_Home();
    // Opens the pay table over the play; anywhere else (the pay table or the
    // buy pad already over it) only clicks.
    void OnClick_Help();
    void OnClick_Buy();
    void OnClick_Sound();
    void OnClick_Auto();

    // The running panel: spin, bet, home, help and buy disabled, stop enabled.
    void SpinSet();
    // The idle panel after a spin or after the user information was re-read.
    void ButtonResultReset();
    // The panel at scene start.
    void ButtonFrameReset();
    // Every play button enabled (sw) or disabled together, for the buy pad.
    void BuyPadSet(bool sw);

    // Once per frame: the diagnostic line and the auto light.
    void FPS_Func();
    // Once per frame: the test keys (test mode only).
    void TestCommunityButton();
    // The test-mode win of one spin in points (a multiple of 5, 0 to 50000).
    int TestCboxJumsu();
    // Does nothing (the first series calls it).
    void SpinButtonSetFrame(int frame);

    // line_par_bet x gamelevel x gamebet + extra_bet in money, never below 0.
    static uint64_t TotalBet();
    // The level one step up (kind 1) or down (kind 0) from `level`.
    static int32_t StepLevel(int32_t level, int kind);

private:
    // A spin, bet or buy press starts something only while the network loop
    // is in play and the game in its play sequence; otherwise (an error
    // pause, a lost link, a wait, the pay table or the buy pad over the play)
    // it only clicks.
    bool press_allowed() const;
    // A spin request is out and its answer not yet taken up by the reels.
    static bool spin_request_out();
    void click() const;
    void auto_sprite() const;
    // The test mode's frame-rate line, composed again only when the figure
    // changes.
    int32_t test_fps_shown_ = 0;
    std::string test_fps_text_;
};
