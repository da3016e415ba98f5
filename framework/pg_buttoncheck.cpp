/*
 * Runs the button panel of a game: it turns presses into spins, bet steps, screens and the way
 * out, and sets which buttons react in each phase. A spin press passes press_allowed and the
 * credit check, locks the panel with SpinSet and ends in SpinStartNet, which puts the network loop
 * and the reels into their waits. ButtonFrameReset sets the buttons at the start,
 * ButtonResultReset after a result. Nearly all of this works on the shared pub_static::playstr.
 * BeginScript comes before everything else, since it fills the references the other methods use.
 */
#include "framework/pg_buttoncheck.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/input.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "framework/p_gameloop.h"
#include "framework/p_help.h"
#include "framework/pg_buyfunc.h"
#include "framework/pg_result.h"
#include "framework/pg_string.h"
#include "framework/pub_com_game.h"
#include "session/enums.h"
#include "session/format.h"
#include "session/pub_static.h"

namespace {

constexpr const char* kPanel = "Canvas/UI_DOWN/BUTTON/";

engine::Ref<engine::Button> button(const std::string& name) {
    return engine::find(kPanel + name)->get<engine::Button>();
}

// Interactable decides whether a button reacts, show below whether it is in the picture at all;
// Spin and Stop need both, as one replaces the other.
void set(const engine::Ref<engine::Button>& b, bool interactable) { b->interactable = interactable; }

void show(const engine::Ref<engine::Button>& b, bool on) {
    if (b) b->object().set_active(on);
}

// Whole seconds of the auto light's blink compare with a little slack: sixty
// float steps of 1/60 s land a hair on either side of 0.5.
constexpr float kAutoBlinkSeconds = 0.5f;
constexpr float kTimeSlack = 1e-5f;

}  // namespace

uint64_t PG_buttoncheck::TotalBet() {
    const PLAY_STR& ps = pub_static::playstr;
    // The first factor is widened so that the whole product is formed in 64 bits: 10 x level 5 x 2
    // + 30 extra gives 130. A negative total becomes 0, because the unsigned cast would make it an
    // enormous bet.
    const int64_t total = int64_t(ps.line_par_bet) * ps.gamelevel * ps.gamebet + ps.extra_bet;
    return total < 0 ? 0 : uint64_t(total);
}

// Steps over the levels that are not offered: up from 3 gives 4, which becomes 5, and up from 5
// gives 6, which becomes the maximum. Downwards 10 goes to 5 and 5 to 3. At either end the level
// stays, and another kind returns it unchanged.
int32_t PG_buttoncheck::StepLevel(int32_t level, int kind) {
    if (kind == 1) {
        int32_t up = level + 1;
        if (up == 4) up = 5;
        if (up == 6) up = 10;
        return up > 9 ? kMaxLevel : up;
    }
    if (kind == 0) {
        int32_t down = level - 1;
        if (down == 4) down = 3;
        if (down == 9) down = 5;
        return down <= 1 ? kMinLevel : down;
    }
    return level;
}

void PG_buttoncheck::BeginScript() {
    engine::Ref<engine::GameObject> script = engine::find("SCRIPT_");
    PB_DEF = script->get<P_def>();
    PB_DEF->PB_CMNT_GAMEF = script->get<PUB_Com_game>();
    CLICK_SND = engine::find("SOUND_/PUB_SOUND/21click_snd")->get<engine::AudioSource>();

    Button_spin = button("Button_spin");
    Button_stop = button("Button_stop");
    Button_bet_down = button("Button_bet_down");
    Button_bet_up = button("Button_bet_up");
    Button_home = button("Button_home");
    Button_help = button("Button_help");
    Button_buy = button("Button_buy");
    Button_sound = button("Button_sound");
    Button_auto = button("Button_auto");
    auto_light_img = engine::find(std::string(kPanel) + "Button_auto/auto_light_img")->get<engine::Image>();
    Sound_img = engine::find(std::string(kPanel) + "Button_sound/sound_img")->get<engine::Image>();

    // The handlers hold a bare this, so the panel must live as long as its buttons can be pressed.
    Button_spin->on_press([this] { OnClick_Spin(); });
    Button_stop->on_press([this] { OnClick_Stop(); });
    Button_bet_down->on_press([this] { OnClick_Bet(0); });
    Button_bet_up->on_press([this] { OnClick_Bet(1); });
    Button_home->on_press([this] { OnClick_Home(); });
    Button_help->on_press([this] { OnClick_Help(); });
    Button_buy->on_press([this] { OnClick_Buy(); });
    Button_sound->on_press([this] { OnClick_Sound(); });
    Button_auto->on_press([this] { OnClick_Auto(); });

    // Needs PB_DEF and Button_auto from above; the picture follows whatever autosw holds at this
    // moment.
    auto_sprite();
    auto_dly = 0;
    ButtonFrameReset();
}

void PG_buttoncheck::click() const { CLICK_SND->play(); }

void PG_buttoncheck::auto_sprite() const {
    const bool on = pub_static::playstr.autosw;
    Button_auto->object().get<engine::Image>()->sprite =
        PB_DEF->PubGetSpriteAtlas(on ? "button_autoplay_on" : "button_autoplay_off");
    if (auto_light_img) auto_light_img->object().set_active(on);
}

// A refused press makes its click here, so callers return without one and click themselves only on
// the accepted road.
bool PG_buttoncheck::press_allowed() const {
    if (PB_DEF->GLOOP->InPlay() && pub_static::playstr.seq == PLAYSEQ::GAME_PLAY) return true;
    click();
    return false;
}

bool PG_buttoncheck::spin_request_out() { return pub_static::playstr.reelact == GSEQ::REEL_WAIT_NET; }

void PG_buttoncheck::OnClick_Spin() {
    // Once the player is leaving no spin goes out: the leave would take the
    // game away before the spin is shown.
    if (GAME_EXIT_SWITCH != 0) {
        click();
        return;
    }
    if (!press_allowed()) return;
    // Three outcomes: enough credit starts a spin; too little with auto on ends the auto play and
    // brings Spin back; too little with auto off changes nothing.
    if (pub_static::playstr.credit >= TotalBet()) {
        SpinSet();
        set(Button_spin, false);
        show(Button_spin, false);
        set(Button_stop, true);
        show(Button_stop, true);
        click();
        SpinStartNet();
    } else if (pub_static::playstr.autosw) {
        // The call toggles, and autosw is known to be true here, so it switches auto off together
        // with its picture and light.
        OnClick_Auto();
        set(Button_spin, true);
        show(Button_spin, true);
        set(Button_stop, false);
        show(Button_stop, false);
    }
}

void PG_buttoncheck::SpinStartNet() {
    PLAY_STR& ps = pub_static::playstr;
    const uint64_t total = TotalBet();
    if (!pub_static::GAME_TEST_MODE) {
        // Checked again for callers that do not come through the press. On this return nothing has
        // been sent and no wait has begun.
        if (ps.credit < total) return;
        ps.tm_time_0 = 0;
        pub_static::NetWork.SendGamestart(ps.gamebet, static_cast<uint16_t>(ps.gamelevel), ps.extra_bet,
                                          static_cast<uint16_t>(ps.line_par_bet), ps.next_view);
        // Clears the mark left by the previous spin's answer; with it still set, SpinAnswered
        // would be true as soon as the loop is back in play, before this spin's own answer was
        // handled.
        PB_DEF->GLOOP->SpinRequested();
        // From here InPlay is false, so press_allowed turns away further spin, bet and buy presses
        // until the loop returns to play. The credit is not touched on this road; only the test
        // mode below takes the bet itself.
        PB_DEF->GLOOP->netstr.seq = NETSEQ::NET_WAIT_SPIN_INFO;
        ps.reelact = GSEQ::REEL_WAIT_NET;
        ps.game_type = 0;
        PB_DEF->P_STRINGF->UiTextInfoUpdate();
        return;
    }
    ps.reelact = GSEQ::REEL_WAIT_NET;
    // The credit never goes below 0, also when a game starts a spin without
    // the press's credit check.
    ps.credit = ps.credit >= total ? ps.credit - total : 0;
    PB_DEF->P_STRINGF->UiTextInfoUpdate();
    // Grows by 5 with each test spin up to 25: 0, 5, 10 and so on, and 22 would give 25, not 27.
    ps.tm_time_1 = std::min(ps.tm_time_1 + 5.0f, 25.0f);
}

// The same button has two meanings. During a result that may be skipped it ends the show, during
// the spin it asks once for a fast stop; in both cases the button goes dead first, so one press
// counts once. In other phases there is only the click.
void PG_buttoncheck::OnClick_Stop() {
    PLAY_STR& ps = pub_static::playstr;
    if (ps.reelact == GSEQ::REEL_RESULT && ps.skipsw) {
        set(Button_stop, false);
        PB_DEF->P_RESULTF->SkipResult();
    } else if (ps.reelact == GSEQ::REEL_SPIN && !ps.faststopsw) {
        set(Button_stop, false);
        ps.faststopsw = true;
    }
    click();
}

void PG_buttoncheck::OnClick_Bet(int kind) {
    if (!press_allowed()) return;
    PLAY_STR& ps = pub_static::playstr;
    if (kind == 0 || kind == 1) {
        ps.gamelevel = StepLevel(ps.gamelevel, kind);
        // After a step only the end moved towards can have been reached, so that button depends on
        // the new level while the opposite one is simply on.
        if (kind == 1) {
            set(Button_bet_up, ps.gamelevel < kMaxLevel);
            set(Button_bet_down, true);
        } else {
            set(Button_bet_down, ps.gamelevel > kMinLevel);
            set(Button_bet_up, true);
        }
    }
    PB_DEF->P_STRINGF->UiTextInfoUpdate();
    click();
}

void PG_buttoncheck::OnClick_Home() {
    click();
    // The spin panel has home off until the spin is shown; a press that gets
    // here while the request is out is refused all the same, so that the
    // leave never goes out behind a spin.
    if (spin_request_out()) return;
    // Does not ask press_allowed, so leaving does not depend on the loop being in play. The switch
    // also makes OnClick_Spin refuse from now on.
    GAME_EXIT_SWITCH = 1;
    pub_static::playstr.game_to_lobby_sw = true;
}

void PG_buttoncheck::OnClick_Help() {
    // The pay table opens over the play only: over a buy pad that is still
    // sliding out it would hold the pad where it stands, its buttons live.
    if (pub_static::playstr.seq != PLAYSEQ::GAME_PLAY) {
        click();
        return;
    }
    PB_DEF->P_HELPF->SetHelp(true);
    click();
    // While this value stands press_allowed refuses spin, bet and buy; P_help::OnClick_Resume sets
    // it back to play.
    pub_static::playstr.seq = PLAYSEQ::GAME_PAYTABLE;
}

void PG_buttoncheck::OnClick_Buy() {
    if (!press_allowed()) return;
    PB_DEF->P_BUYF->BuyFuncSet();
    click();
    pub_static::playstr.seq = PLAYSEQ::GAME_BUY;
}

void PG_buttoncheck::OnClick_Sound() {
    PLAY_STR& ps = pub_static::playstr;
    ps.sound_sw = !ps.sound_sw;
    // The volume of the one listener is switched, so no single sound source has to be stopped or
    // restarted here.
    engine::listener().set_volume(ps.sound_sw ? 1.0f : 0.0f);
    Sound_img->sprite = PB_DEF->PubGetSpriteAtlas(ps.sound_sw ? "bt_sound_on" : "bt_sound_off");
}

// Only flips the mode and restarts the blink; it neither starts nor stops a spin. OnClick_Spin
// relies on the toggle to end auto play.
void PG_buttoncheck::OnClick_Auto() {
    pub_static::playstr.autosw = !pub_static::playstr.autosw;
    auto_sprite();
    auto_dly = 0;
}

// Auto and Sound are left out of the list, so both still react during a spin and auto play can be
// ended there.
void PG_buttoncheck::SpinSet() {
    for (const auto* b : {&Button_spin, &Button_bet_up, &Button_bet_down, &Button_home, &Button_help, &Button_buy})
        set(*b, false);
    set(Button_stop, true);
}

void PG_buttoncheck::ButtonResultReset() {
    const PLAY_STR& ps = pub_static::playstr;
    // With auto on, Spin and Stop stay as the spin left them.
    if (!ps.autosw) {
        set(Button_spin, true);
        show(Button_spin, true);
        set(Button_stop, false);
        show(Button_stop, false);
    }
    set(Button_bet_up, ps.gamelevel < kMaxLevel);
    set(Button_bet_down, ps.gamelevel > kMinLevel);
    set(Button_home, true);
    set(Button_help, true);
    set(Button_buy, ps.prize != 0);
}

void PG_buttoncheck::ButtonFrameReset() {
    const int32_t level = pub_static::playstr.gamelevel;
    set(Button_spin, true);
    set(Button_stop, true);
    show(Button_stop, false);
    if (level <= kMinLevel) {
        set(Button_bet_up, true);
        set(Button_bet_down, false);
    } else if (level >= kMaxLevel) {
        set(Button_bet_up, false);
        set(Button_bet_down, true);
    }
    set(Button_home, true);
    set(Button_help, true);
    set(Button_buy, true);
}

// Puts all seven buttons to one value without looking at bet level or prize; Sound and Auto are
// not touched.
void PG_buttoncheck::BuyPadSet(bool sw) {
    for (const auto* b : {&Button_spin, &Button_stop, &Button_bet_up, &Button_bet_down, &Button_home,
                          &Button_help, &Button_buy})
        set(*b, sw);
}

void PG_buttoncheck::FPS_Func() {
    const float frame_time = engine::clock().delta();
    // A running average that moves a tenth of the way each frame: from 0.020 s a frame of 0.010 s
    // gives 0.019 s, which keeps the shown figure from jumping.
    deltaTime += (frame_time - deltaTime) * 0.1f;
    const int32_t fps = PG_string::FramesPerSecond(deltaTime);
    if (pub_static::GAME_TEST_MODE) {
        // The text is composed again only when the number changes. The empty test covers the first
        // frame, when the stored number could happen to match.
        if (fps != test_fps_shown_ || test_fps_text_.empty()) {
            test_fps_text_ = session::compose("GP fps:{0:#0}", fps);
            test_fps_shown_ = fps;
        }
        PB_DEF->P_STRINGF->machine_number_txt->set_text(test_fps_text_);
    } else {
        if (engine::input().key_up("F")) {
            // Switching the display off writes the plain machine number back once, since the
            // branch below no longer touches the field.
            fpssw = !fpssw;
            if (!fpssw)
                PB_DEF->P_STRINGF->machine_number_txt->set_text(session::compose("No.{0:#0}", pub_static::Machine_Number));
        }
        if (fpssw)
            PB_DEF->P_STRINGF->machine_number_txt->set_text(session::compose("N.{0:#0}, fps:{1:#0}, {2}", pub_static::Machine_Number, fps,
                                                       std::string(pub_static::NetWork.m_bSocketReady ? "True"
                                                                                                      : "False")));
    }
    // The auto light is timed here too, so this method has to run each frame even when no frame
    // rate is shown.
    if (pub_static::playstr.autosw) {
        auto_dly += frame_time;
        // Without the slack a sum landing just under 0.5 would wait one more frame.
        if (auto_dly >= kAutoBlinkSeconds - kTimeSlack) {
            auto_dly = 0;
            if (auto_light_img) auto_light_img->object().set_active(!auto_light_img->object().active_self());
        }
    }
}

void PG_buttoncheck::TestCommunityButton() {
    if (!pub_static::GAME_TEST_MODE) return;
    const engine::Input& in = engine::input();
    // The event's data are filled in before the community game is reset. With both keys released
    // in one frame only A counts.
    if (in.key_up("A")) {
        pub_static::stCuEvent.usEvent_Type = 10;
        pub_static::stCuEvent.iEvent_Value = 0;
        pub_static::playstr.community_game_sw = true;
        PB_DEF->PB_CMNT_GAMEF->ResetCommunityGame(1, 0);
        PB_DEF->PB_CMNT_GAMEF->SetCommunityJumsu(0);
    } else if (in.key_up("P")) {
        pub_static::userinfo.usPSType = 1;
        pub_static::userinfo.iPSWinValue = 2000;
        pub_static::playstr.jackpot_game_sw = true;
    }
}

int PG_buttoncheck::TestCboxJumsu() {
    // 141 entries, drawn at 0-139: the last entry of band 5 is never drawn.
    static constexpr std::array<int, 6> kBandEntries{100, 20, 10, 5, 4, 2};
    // Built once, on the first call. The band counts must add up to the array size, 100 + 20 + 10
    // + 5 + 4 + 2 = 141; a larger sum would write past the end. A change to them also needs the
    // draw's limit changed.
    static const std::array<int, 141> kBands = [] {
        std::array<int, 141> t{};
        size_t at = 0;
        for (size_t band = 0; band < kBandEntries.size(); ++band)
            for (int n = 0; n < kBandEntries[band]; ++n) t[at++] = int(band);
        return t;
    }();
    // The upper limit is exclusive. Draws 0-99 give nothing, 100-119 band 1, and only 139 gives
    // band 5, one draw in 140. Each amount is a multiple of 5, so band 1 pays 5 to 45.
    switch (kBands[size_t(engine::Random::Range(0, 140))]) {
    case 1: return 5 * engine::Random::Range(1, 10);
    case 2: return 5 * engine::Random::Range(10, 40);
    case 3: return 5 * engine::Random::Range(40, 100);
    case 4: return 5 * engine::Random::Range(100, 200);
    case 5:
        // Band 5 is split further: 49 times in 50 it pays 1000 to 2995, then 99 times in 100 of
        // the rest 3000 to 9995, and otherwise 10000 to 50000.
        if (engine::Random::Range(0, 50) != 0) return 5 * engine::Random::Range(200, 600);
        if (engine::Random::Range(0, 100) != 0) return 5 * engine::Random::Range(600, 2000);
        return 5 * engine::Random::Range(2000, 10001);
    default: return 0;
    }
}

void PG_buttoncheck::SpinButtonSetFrame(int frame) { (void)frame; }
