// The control panel and the buy pad on the bare game scene in test mode: bet
// levels, the credit check of a spin, stop, the auto light, the test keys and
// wins, the buy pad's buttons, slide and local buys.
#include <limits>
#include <tuple>

#include "engine/input.h"
#include "engine/random.h"
#include "framework/p_gameloop.h"
#include "framework/pg_buttoncheck.h"
#include "framework/pg_buyfunc.h"
#include "session/enums.h"
#include "tests/framework/bare_scene.h"

namespace fwtest {
namespace {

// A key released on the next frame.
void key_next_frame(const char* key) {
    // Callers run frames(1) after this: the stamp is one past the current frame, so a handler
    // called directly before that frame still finds no key.
    engine::InputAction a;
    a.frame = engine::clock().frame() + 1;
    a.kind = engine::InputAction::Kind::KeyUp;
    a.target = key;
    engine::input().add(a);
}

class Panel : public BareScene {
protected:
    void SetUp() override {
        // The flag has to be in place before the base SetUp() runs, because that call brings up
        // the scene from which panel and pad are then taken.
        test_mode_ = true;
        BareScene::SetUp();
        panel = def->P_BUTTONF.get();
        pad = def->P_BUYF.get();
        // A fatal failure in SetUp() keeps the test body from running, so the tests use both
        // pointers without checking them again.
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(pad, nullptr);
    }
    // The tests set their inputs in this static record and read the results back from it; panel
    // and pad work on the same record, so no frame is needed to hand a value over.
    static PLAY_STR& ps() { return pub_static::playstr; }
    // The count runs on through a test, so callers take it beforehand and compare the difference.
    int clicks() const { return engine::find("SOUND_/PUB_SOUND/21click_snd")->get<engine::AudioSource>()->play_count(); }

    PG_buttoncheck* panel = nullptr;
    PG_buyfunc* pad = nullptr;
};

TEST_F(Panel, BetLevelsStepThroughTheirTableAndSwitchTheBetButtons) {
    // Kind 1 steps up and kind 0 steps down, through the levels 1, 2, 3, 5, 10. From 5 a step up
    // gives 10, not 6, and at either end the level stays and the button pointing outwards goes
    // off. A level that is not in the table moves by one and leaves both buttons on: 0 up gives 1,
    // 12 down gives 11.
    struct Case {
        int32_t from;
        int kind;
        int32_t to;
        bool up_on, down_on;
    };
    const Case cases[] = {
        {1, 1, 2, true, true},    {2, 1, 3, true, true},    {3, 1, 5, true, true},  {5, 1, 10, false, true},
        {10, 1, 10, false, true}, {10, 0, 5, true, true},   {5, 0, 3, true, true},  {3, 0, 2, true, true},
        {2, 0, 1, true, false},   {1, 0, 1, true, false},   {0, 1, 1, true, true},  {12, 0, 11, true, true},
    };
    for (const Case& c : cases) {
        ps().gamelevel = c.from;
        // Both buttons start in the opposite of the expected state, so a press that leaves one
        // untouched fails the case.
        panel->Button_bet_up->interactable = !c.up_on;
        panel->Button_bet_down->interactable = !c.down_on;
        panel->OnClick_Bet(c.kind);
        EXPECT_EQ(ps().gamelevel, c.to) << c.from << " kind " << c.kind;
        EXPECT_EQ(panel->Button_bet_up->interactable, c.up_on) << c.from << " kind " << c.kind;
        EXPECT_EQ(panel->Button_bet_down->interactable, c.down_on) << c.from << " kind " << c.kind;
    }
    ps().gamelevel = 3;
    const int before = clicks();
    panel->OnClick_Bet(7);
    EXPECT_EQ(ps().gamelevel, 3) << "another kind changes nothing";
    EXPECT_EQ(clicks(), before + 1) << "but clicks";
}

TEST_F(Panel, SpinNeedsCreditForTheTotalBetAndDebitsItInTestMode) {
    // The total is 30 x level 2 + 5 extra = 65. The spin cases below sit on both sides of it: 64
    // is refused, 65 is accepted and leaves exactly 0.
    ps().extra_bet = 5;
    ps().line_par_bet = 1;
    ps().gamelevel = 2;
    ps().gamebet = 30;
    EXPECT_EQ(PG_buttoncheck::TotalBet(), 65u);

    ps().credit = 64;
    panel->OnClick_Spin();
    EXPECT_EQ(ps().reelact, GSEQ::REEL_READY) << "one unit short: nothing happens";
    EXPECT_EQ(ps().credit, 64u);
    EXPECT_TRUE(panel->Button_spin->interactable);

    ps().credit = 65;
    // 22 + 5 would be 27, so this start value reaches the cap; a start of 20 or less would not
    // show it.
    ps().tm_time_1 = 22;
    panel->OnClick_Spin();
    EXPECT_EQ(ps().reelact, GSEQ::REEL_WAIT_NET);
    EXPECT_EQ(ps().credit, 0u);
    EXPECT_FLOAT_EQ(ps().tm_time_1, 25.0f) << "the feature time fills by 5, at most to 25";
    // Spin and stop change over together, and each carries two separate states: whether it can be
    // pressed and whether it is shown. Both are checked for both buttons.
    EXPECT_FALSE(panel->Button_spin->interactable);
    EXPECT_FALSE(panel->Button_spin->object().active_self());
    EXPECT_TRUE(panel->Button_stop->interactable);
    EXPECT_TRUE(panel->Button_stop->object().active_self());
    for (auto* b : {&panel->Button_bet_up, &panel->Button_bet_down, &panel->Button_home, &panel->Button_help,
                    &panel->Button_buy})
        EXPECT_FALSE((*b)->interactable);

    // A spin started without the press's check never takes the credit below 0.
    ps().credit = 10;
    // Called directly, this skips the credit check in OnClick_Spin(). With 10 against a bet of 65
    // the debit stops at 0 instead of going 55 below it.
    panel->SpinStartNet();
    EXPECT_EQ(ps().credit, 0u);
}

TEST_F(Panel, TooLittleCreditInAutoPlaySwitchesAutoPlayOff) {
    ps().credit = 0;
    panel->OnClick_Auto();
    ASSERT_TRUE(ps().autosw);
    // SpinSet() puts the panel in its running state first, so the refused press has to bring the
    // spin button back, hide stop and drop the auto sprite, rather than find them that way.
    panel->SpinSet();
    panel->OnClick_Spin();
    EXPECT_FALSE(ps().autosw);
    EXPECT_TRUE(panel->Button_spin->interactable);
    EXPECT_TRUE(panel->Button_spin->object().active_self());
    EXPECT_FALSE(panel->Button_stop->interactable);
    EXPECT_FALSE(panel->Button_stop->object().active_self());
    EXPECT_EQ(panel->Button_auto->object().get<engine::Image>()->sprite, def->PubGetSpriteAtlas("button_autoplay_off"));
}

TEST_F(Panel, StopActsOnceInTheSpinAndOnlyWithTheSkipInTheResult) {
    // The reel state is set by hand, so each press meets exactly the state under test without a
    // spin being run.
    ps().reelact = GSEQ::REEL_SPIN;
    const int before = clicks();
    panel->Button_stop->interactable = true;
    panel->OnClick_Stop();
    EXPECT_TRUE(ps().faststopsw);
    EXPECT_FALSE(panel->Button_stop->interactable);
    // A press that takes effect turns the button off, so it is turned on again before the next
    // one. If it is still on afterwards, the press was ignored; faststopsw is still set from the
    // first press here.
    panel->Button_stop->interactable = true;
    panel->OnClick_Stop();
    EXPECT_TRUE(panel->Button_stop->interactable) << "the second press only clicks";

    ps().reelact = GSEQ::REEL_RESULT;
    ps().skipsw = false;
    panel->OnClick_Stop();
    EXPECT_TRUE(panel->Button_stop->interactable);
    ps().skipsw = true;
    panel->OnClick_Stop();
    EXPECT_FALSE(panel->Button_stop->interactable);
    EXPECT_EQ(clicks(), before + 4) << "every press clicks";
}

TEST_F(Panel, IdleStateFollowsLevelPrizeAndAutoPlay) {
    // Level 1 allows only a step up, level 10 only a step down, and level 3 both. The buy button
    // needs a prize, however small. Only the third case has auto play on.
    struct Case {
        int32_t level;
        uint64_t prize;
        bool autosw;
    };
    for (const Case c : {Case{1, 0, false}, Case{10, 5, false}, Case{3, 1, true}}) {
        ps().gamelevel = c.level;
        ps().prize = c.prize;
        ps().autosw = c.autosw;
        panel->SpinSet();
        // Stop is shown by hand so that the reset has to hide it when auto play is off; with auto
        // play on it must stay visible.
        panel->Button_stop->object().set_active(true);
        panel->ButtonResultReset();
        EXPECT_EQ(panel->Button_bet_up->interactable, c.level < 10);
        EXPECT_EQ(panel->Button_bet_down->interactable, c.level > 1);
        EXPECT_EQ(panel->Button_buy->interactable, c.prize != 0);
        EXPECT_TRUE(panel->Button_home->interactable);
        EXPECT_TRUE(panel->Button_help->interactable);
        EXPECT_EQ(panel->Button_spin->interactable, !c.autosw) << "auto play keeps the running panel's spin";
        EXPECT_EQ(panel->Button_stop->object().active_self(), c.autosw);
    }
}

TEST_F(Panel, AutoLightTogglesEveryHalfSecond) {
    // The button is looked up in the scene and pressed there, not through the panel's handler, so
    // the link from the scene's button to the panel is tested as well.
    ASSERT_TRUE(engine::find("Canvas/UI_DOWN/BUTTON/Button_auto")->get<engine::Button>()->press());
    ASSERT_TRUE(ps().autosw);
    engine::GameObject& light = panel->auto_light_img->object();
    EXPECT_TRUE(light.active_self());
    EXPECT_EQ(panel->Button_auto->object().get<engine::Image>()->sprite, def->PubGetSpriteAtlas("button_autoplay_on"));
    // At 60 frames a second, 0.5 s is 30 frames: 29 leave the light on, the 30th turns it off, and
    // another 30 turn it on again.
    frames(29);
    EXPECT_TRUE(light.active_self()) << "not before 0.5 s";
    frames(1);
    EXPECT_FALSE(light.active_self()) << "on the frame 0.5 s is reached";
    frames(30);
    EXPECT_TRUE(light.active_self());
}

TEST_F(Panel, SoundButtonSetsListenerAndSprite) {
    ASSERT_TRUE(ps().sound_sw);
    panel->OnClick_Sound();
    EXPECT_FLOAT_EQ(engine::listener().volume(), 0.0f);
    EXPECT_EQ(panel->Sound_img->sprite, def->PubGetSpriteAtlas("bt_sound_off"));
    panel->OnClick_Sound();
    EXPECT_FLOAT_EQ(engine::listener().volume(), 1.0f);
    EXPECT_EQ(panel->Sound_img->sprite, def->PubGetSpriteAtlas("bt_sound_on"));
}

TEST_F(Panel, TestKeysStartACommunityEventOrFlagAJackpot) {
    key_next_frame("P");
    frames(1);
    EXPECT_TRUE(ps().jackpot_game_sw);
    EXPECT_EQ(pub_static::userinfo.usPSType, 1);
    EXPECT_EQ(pub_static::userinfo.iPSWinValue, 2000);

    // Cleared first, so that the 10 read below can only come from the A key.
    pub_static::stCuEvent.usEvent_Type = 0;
    panel->TestCommunityButton();  // no key this frame: nothing
    EXPECT_FALSE(ps().community_game_sw);
    key_next_frame("A");
    frames(1);
    EXPECT_TRUE(ps().community_game_sw);
    EXPECT_EQ(pub_static::stCuEvent.usEvent_Type, 10);
    EXPECT_EQ(pub_static::stCuEvent.iEvent_Value, 0);
}

TEST_F(Panel, TestWinsAreMultiplesOfFiveFromTheBandTable) {
    // The fixed seed repeats the same draws on every run, so the tolerances below cannot fail by
    // chance from one run to the next.
    engine::Random::seed(7);
    int zero = 0, above_3000 = 0;
    constexpr int kDraws = 28000;
    for (int i = 0; i < kDraws; ++i) {
        const int w = panel->TestCboxJumsu();
        ASSERT_EQ(w % 5, 0);
        ASSERT_GE(w, 0);
        ASSERT_LE(w, 50000);
        zero += w == 0;
        above_3000 += w >= 3000;
    }
    EXPECT_NEAR(double(zero) / kDraws, 100.0 / 140.0, 0.02);
    // 28,000 draws put about 200 in band 5, and 1 in 50 of those is about 4, so a limit of 30
    // leaves wide room.
    EXPECT_LT(above_3000, 30) << "band 5 (1 in 140) goes past 3000 once in 50";
}

// ------------------------------------------------------------------ buy pad

TEST_F(Panel, BuyButtonsFollowThePrize) {
    using T = std::tuple<uint64_t, bool, bool, bool, bool>;
    // Each fixed button needs its full amount in the prize, while the last one needs only a prize
    // above 0: 450 turns on the smallest and "all", 500 adds the middle one, 1000 the largest.
    for (auto [prize, b01, b05, b10, all] : {T{0, false, false, false, false}, T{450, true, false, false, true},
                                             T{500, true, true, false, true}, T{1000, true, true, true, true}}) {
        ps().prize = prize;
        pad->BuyFuncSet();
        for (const auto* b : {&pad->Button_buy_01, &pad->Button_buy_05, &pad->Button_buy_10, &pad->Button_buy_all})
            EXPECT_FALSE((*b)->interactable) << "no amount while the pad slides in";
        EXPECT_TRUE(pad->Button_buy_exit->interactable);
        // BuyFunc() is stepped by hand through the slide until seq becomes 1. The amounts are
        // switched on by the call after that, hence the extra step before the checks.
        for (int i = 0; i < 200 && pad->BuyStr.seq == 0; ++i) pad->BuyFunc();
        ASSERT_EQ(pad->BuyStr.seq, 1);
        pad->BuyFunc();
        EXPECT_EQ(pad->Button_buy_01->interactable, b01) << prize;
        EXPECT_EQ(pad->Button_buy_05->interactable, b05) << prize;
        EXPECT_EQ(pad->Button_buy_10->interactable, b10) << prize;
        EXPECT_EQ(pad->Button_buy_all->interactable, all) << prize;
    }
    // 999 stands for the whole prize. Other amounts pass through unchanged, even 500 from a prize
    // of 450; OnClick_Buy() is what refuses those, as the next test shows.
    EXPECT_EQ(PG_buyfunc::RequestAmount(999, 450), 450u);
    EXPECT_EQ(PG_buyfunc::RequestAmount(500, 450), 500u);
    EXPECT_EQ(PG_buyfunc::RequestAmount(999, 5'000'000'000ull), std::numeric_limits<uint32_t>::max())
        << "all of a prize beyond the request's 32 bits asks for the most it holds";
}

TEST_F(Panel, BuyPadSlidesInBuysLocallyAndSlidesOut) {
    ps().prize = 1200;
    ps().credit = 10;
    // Kept for the last check: the pad opens at the origin and has to return to this place when it
    // closes.
    const engine::Vec3 rest = pad->BUY_PAD_OBJ->transform().local_position();
    ASSERT_TRUE(engine::find("Canvas/UI_DOWN/BUTTON/Button_buy")->get<engine::Button>()->press());
    EXPECT_EQ(ps().seq, PLAYSEQ::GAME_BUY);
    EXPECT_TRUE(pad->BUY_PAD_OBJ->active_self());
    EXPECT_FALSE(panel->Button_spin->interactable) << "the panel is off while the pad is open";

    int opened = 0;
    for (int i = 1; i <= 120 && pad->BuyStr.seq == 0; ++i) {
        // A press is tried on every frame of the slide, and each must report that it was not
        // taken.
        EXPECT_FALSE(pad->Button_buy_10->press()) << "frame " << i << " of the slide";
        frames(1);
        opened = i;
    }
    ASSERT_EQ(pad->BuyStr.seq, 1);
    EXPECT_EQ(ps().credit, 10u) << "presses during the slide buy nothing";
    EXPECT_GT(opened, 10) << "an easing slide, not a jump";
    EXPECT_EQ(pad->BUY_PAD_OBJ->transform().local_position(), (engine::Vec3{0, 0, 0}));

    // 1000 moves from prize to credit: 10 becomes 1010 and 1200 becomes 200. The next frame turns
    // this button off, as 200 no longer covers it, and "all" then moves the remaining 200.
    ASSERT_TRUE(pad->Button_buy_10->press());
    EXPECT_EQ(ps().credit, 1010u);
    EXPECT_EQ(ps().prize, 200u);
    frames(1);
    EXPECT_FALSE(pad->Button_buy_10->interactable);
    ASSERT_TRUE(pad->Button_buy_all->press());
    EXPECT_EQ(ps().credit, 1210u);
    EXPECT_EQ(ps().prize, 0u);
    pad->OnClick_Buy(500);  // more than the prize holds: nothing moves
    EXPECT_EQ(ps().credit, 1210u);
    // The socket was never ready, so the buys above were booked on the local meters alone.
    EXPECT_EQ(pub_static::NetWork.m_bSocketReady, false);

    ASSERT_TRUE(pad->Button_buy_exit->press());
    // The panel is usable again from the exit press on, but seq stays at GAME_BUY until the pad
    // has slid out.
    EXPECT_TRUE(panel->Button_spin->interactable);
    for (int i = 0; i < 120 && ps().seq == PLAYSEQ::GAME_BUY; ++i) frames(1);
    EXPECT_EQ(ps().seq, PLAYSEQ::GAME_PLAY) << "the game takes play back when the pad has closed";
    EXPECT_FALSE(pad->BUY_PAD_OBJ->active_self());
    EXPECT_EQ(pad->BUY_PAD_OBJ->transform().local_position(), rest);
}

}  // namespace
}  // namespace fwtest
