// The screen texts: meters and their formats, the result texts, the message
// line's timing, the feature-time gauge and the win meter's flight.
#include "tests/framework/result_scene.h"

namespace fwtest {
namespace {

using Texts = ResultScene;

TEST_F(Texts, MetersShowTheirFormats) {
    PLAY_STR& ps = pub_static::playstr;
    ps.credit = 2500;
    ps.prize = 1234567;
    ps.gamebet = 30;
    ps.gamelevel = 2;
    ps.extra_bet = 5;
    ps.winjum = 75;
    texts->UiTextInfoUpdate();
    EXPECT_EQ(texts->credit_txt->text(), "2,500");
    EXPECT_EQ(texts->prize_txt->text(), "1,234,567");
    // The bet is multiplied by the level, 30 x 2 = 60, while the extra bet is appended as it
    // stands. With no extra bet the "+" part disappears, as the second round checks.
    EXPECT_EQ(texts->total_bet_txt->text(), "60+5");
    EXPECT_EQ(texts->multi_txt->text(), "x2");
    EXPECT_EQ(texts->game_win_txt->text(), "75");

    ps.credit = 0;
    ps.extra_bet = 0;
    ps.freespinsw = true;
    // winjum is still 75 from above, so 480 on the meter proves that the free-spin switch changes
    // the source of the number.
    pub_static::freestr.totjum = 480;
    texts->UiTextInfoUpdate();
    EXPECT_EQ(texts->credit_txt->text(), "0");
    EXPECT_EQ(texts->total_bet_txt->text(), "60");
    EXPECT_EQ(texts->game_win_txt->text(), "480") << "free spins show their total";

    ps.freespinsw = false;
    ps.winjum = -5;
    texts->UiTextInfoUpdate();
    EXPECT_EQ(texts->game_win_txt->text(), "0") << "a meter never shows a negative win";
    EXPECT_EQ(texts->machine_number_txt->text(), "N.000");
}

TEST_F(Texts, ResultTexts) {
    PLAY_STR& ps = pub_static::playstr;
    struct Case {
        int jumsu, addjumsu, line_num, level, ev_mul, line_pay;
        const char* total;
        const char* line;
    };
    for (const Case& c : {Case{60, 0, 4, 3, 1, 20, "Total win:60", "5 Line Win : 60"},
                          Case{60, 8, 0, 2, 2, 15, "Total win:60+8(extra)=68", "1 Line Win x 2 : 60"}}) {
        ps.jumsu = c.jumsu;
        ps.addjumsu = c.addjumsu;
        ps.line_num = c.line_num;
        ps.gamelevel = c.level;
        ps.ev_mul = c.ev_mul;
        texts->ResultStringUpdate(true, 0, c.line_pay);
        EXPECT_EQ(texts->win_total_txt->text(), c.total);
        EXPECT_EQ(texts->win_info_txt->text(), c.line);
    }
    // A second argument of 1 empties the line text but keeps the total; passing false as the first
    // argument then clears the total too.
    texts->ResultStringUpdate(true, 1, 0);
    EXPECT_EQ(texts->win_info_txt->text(), "");
    EXPECT_NE(texts->win_total_txt->text(), "");
    texts->ResultStringUpdate(false, 0, 0);
    EXPECT_EQ(texts->win_total_txt->text(), "");

    // The number of remaining spins is read from freestr when the panel is updated, so it has to
    // be set before the call.
    pub_static::freestr.su = 7;
    texts->FreeRemainingUpdate(true);
    EXPECT_TRUE(texts->FREE_INFO->active_self());
    EXPECT_EQ(texts->free_su_txt->text(), "7");
    texts->FreeRemainingUpdate(false);
    EXPECT_FALSE(texts->FREE_INFO->active_self());
    EXPECT_EQ(texts->free_su_txt->text(), "");
}

TEST_F(Texts, MessageLineTiming) {
    PLAY_STR& ps = pub_static::playstr;
    // The shown text on each frame from the start of a message.
    auto run = [&](int kind, int frames) {
        ps.game_msg_kind = kind;
        std::vector<std::string> out;
        texts->GameMassageUpdate(true);
        out.push_back(texts->game_msg_txt->text());
        for (int f = 1; f < frames; ++f) {
            texts->GameMassageUpdate(false);
            out.push_back(texts->game_msg_txt->text());
        }
        return out;
    };
    auto over = run(3, 62);
    EXPECT_EQ(over[0], "GAME OVER");
    EXPECT_EQ(over[59], "GAME OVER");
    EXPECT_EQ(over[60], "") << "then kind 1, from its start";
    // The hand-over costs one empty frame: frame 60 ends the old message and switches the kind,
    // and only frame 61 writes the new text.
    EXPECT_EQ(over[61], "PRESS START BUTTON");
    EXPECT_EQ(ps.game_msg_kind, 1);

    // Kind 4 blinks with 15 frames on and 15 off, twice as fast as kind 1 below with its 30 and
    // 30.
    auto bonus = run(4, 31);
    EXPECT_EQ(bonus[14], "FREE SPIN BONUS!!");
    EXPECT_EQ(bonus[15], "");
    EXPECT_EQ(bonus[29], "");
    EXPECT_EQ(bonus[30], "FREE SPIN BONUS!!");

    auto press = run(1, 61);
    EXPECT_EQ(press[29], "PRESS START BUTTON");
    EXPECT_EQ(press[30], "");
    EXPECT_EQ(press[60], "PRESS START BUTTON");

    auto luck = run(2, 61);
    EXPECT_EQ(luck[0], "GOOD LUCK!!");
    EXPECT_EQ(luck[60], "");
    // Kind 2 runs once and then hands over: to 0, no message, in the ordinary play mode, and to
    // kind 6 in play mode 4.
    EXPECT_EQ(ps.game_msg_kind, 0);
    pub_static::loginstr.SeverPlayMode = 4;
    run(2, 61);
    EXPECT_EQ(ps.game_msg_kind, 6);
    EXPECT_EQ(run(6, 1)[0], "               THIS PLAY FOR NEXT PREVIEW !!");
    EXPECT_EQ(run(5, 1)[0], "NOT ENOUGH POINTS !!");
}

TEST_F(Texts, FeatureTimeCountsOnlyWhileIdle) {
    PLAY_STR& ps = pub_static::playstr;
    pub_static::GAME_TEST_MODE = true;  // no link: the gauge counts the feature time down itself
    ps.tm_time_1 = 10;
    ps.tm_time_0 = 0;
    int counts = 0;
    // The module frame runs the gauge once per frame.
    auto frames_of = [&](int n) {
        for (int f = 0; f < n; ++f) {
            const float before = ps.tm_time_0;
            rt.run_frame();
            // tm_time_0 gathers the fraction of a second and falls back when a second is full, so
            // a drop in its value marks one time count.
            if (ps.tm_time_0 < before) ++counts;
        }
    };
    ps.reelact = 0;
    // 125 frames are a little over two seconds. tm_time_1 falls smoothly rather than in whole
    // seconds, to about 7.92, and the gauge shows it as a share of 25, about 0.32.
    frames_of(125);
    EXPECT_EQ(counts, 2) << "two seconds of idle: two time counts";
    EXPECT_NEAR(ps.tm_time_1, 10 - 125.0f / 60, 1e-3);
    EXPECT_FALSE(texts->sp_not_eligible_img->active_self());
    EXPECT_NEAR(texts->sp_timer_gage_img->fill_amount(), ps.tm_time_1 / 25, 1e-5);

    // The comparison is exact on purpose, since even one frame's worth of time taken off would be
    // an error. 8 is the state in which spin() leaves the game for the result phase.
    for (int state : {3, 8}) {
        ps.reelact = state;
        const float left = ps.tm_time_1;
        frames_of(120);
        EXPECT_EQ(ps.tm_time_1, left) << "no time passes in state " << state;
    }
    ps.reelact = 0;
    // The reels are idle again here, so the free-spin switch alone has to hold the time.
    ps.freespinsw = true;
    frames_of(120);
    EXPECT_EQ(counts, 2) << "nor in free spins";

    ps.freespinsw = false;
    // A negative time means that none is left: the gauge gives way to the "not eligible" image and
    // the counting stops.
    ps.tm_time_1 = -1;
    frames_of(120);
    EXPECT_EQ(counts, 2);
    EXPECT_TRUE(texts->sp_not_eligible_img->active_self());
}

TEST_F(Texts, FramesPerSecondOfAFrozenFrameIsZero) {
    EXPECT_EQ(PG_string::FramesPerSecond(0.5f), 2);
    EXPECT_EQ(PG_string::FramesPerSecond(0.02f), 50);
    EXPECT_EQ(PG_string::FramesPerSecond(0.0f), 0);
    EXPECT_EQ(PG_string::FramesPerSecond(-1.0f), 0);
    // 1 / 1e-30 is far beyond the int range, and converting such a float to int is undefined in
    // C++, so the result is capped at the largest int32_t.
    EXPECT_EQ(PG_string::FramesPerSecond(1e-30f), std::numeric_limits<int32_t>::max());
}

TEST_F(Texts, WinMeterFliesOutAndBack) {
    engine::Transform& group = texts->GAME_WIN_ANI_OBJ->transform();
    // The start position is kept because the flight back must end exactly here; a small remainder
    // would add up over many wins.
    const engine::Vec3 start = group.local_position();
    texts->GameWinActSet(true, {0, -0.3f, -2}, 3, false);
    EXPECT_TRUE(texts->GAME_WIN_ANI->is_playing("game_win_txt_add"));
    int frames = 0;
    while (texts->StringStr.gamewin_act_sw && frames < 1000) {
        texts->GameWinAct();
        ++frames;
    }
    EXPECT_EQ(group.local_position(), (engine::Vec3{0, -0.3f, -2}));
    EXPECT_TRUE(texts->StringStr.gamewin_up_sw);
    // The particle effect is counted from here, so the check below sees only the plays caused by
    // the return flight.
    const int plays = texts->count_end_ptc->play_count();
    texts->GameWinActSet(true, {}, 25, true);
    // frames runs on from the first flight, so 2000 is the limit for both together.
    while (texts->StringStr.gamewin_act_sw && frames < 2000) {
        texts->GameWinAct();
        ++frames;
    }
    EXPECT_EQ(group.local_position(), start);
    // gamewin_up_sw tells where the meter rests once gamewin_act_sw has dropped: true when it is
    // out, false when it is home.
    EXPECT_FALSE(texts->StringStr.gamewin_up_sw);
    EXPECT_EQ(texts->count_end_ptc->play_count(), plays + 1);
    EXPECT_TRUE(texts->GAME_WIN_ANI->is_playing("game_win_txt_stop"));
}

}  // namespace
}  // namespace fwtest
