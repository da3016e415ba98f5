#include "session/pub_static.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/components.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/testing.h"

namespace {

TEST(PubStatic, ConvertJumsuCutsToTheBaseBetTruncatingTowardZero) {
    struct Case {
        int base_bet, jumsu, expected;
    } cases[] = {
        {5, 4, 0}, {5, 5, 5}, {5, 7, 5}, {5, 200000, 200000}, {5, -7, -5}, {5, -4, 0}, {5, 0, 0}, {10, 7, 10},
        {10, 12, 20}, {1, 9, 1},
    };
    for (const auto& c : cases) {
        pub_static::base_bet = c.base_bet;
        EXPECT_EQ(pub_static::ConvertJumsu(c.jumsu), c.expected) << c.base_bet << " " << c.jumsu;
    }
    pub_static::reset_run();
}

TEST(PubStatic, SetJackpotValuePassesEachValueThroughTheConversion) {
    pub_static::base_bet = 3;
    pub_static::jack_grand = 1;
    pub_static::SetJackpotValue();
    EXPECT_EQ(pub_static::jack_grand, 120000);
    EXPECT_EQ(pub_static::jack_major, 18000);
    EXPECT_EQ(pub_static::jack_minor, 4200);
    EXPECT_EQ(pub_static::jack_mini, 1200);
    pub_static::reset_run();
}

TEST(PubStatic, ErrorMassageTexts) {
    const std::string network = "Network Error!!\nPlease Check Your Network\nand Restart application!!";
    struct Case {
        int sever;
        uint16_t num;
        std::string text;
    } cases[] = {
        {1, 1, "Version Error!!\nYou need game update"},
        {1, 2, "User Already Logined Error!!\nPrease Check Your Login\nand Restart application!!"},
        {1, 12, "Service Enter Error!!\nPrease Check Your Network\nand Restart application!!"},
        {1, 13, "Service leave Error!!\nPrease Check Your Network\nand Restart application!!"},
        {1, 14, "PCHG Error!!\nRetry Buy Credit"},
        {1, 15, "User Info Error!!\nPrease Check Network"},
        {1, 16, "You are already logined.\n\nPrease check your login.\nand Restart application!!"},
        {1, 17, "NOT ENOUGH CREDITS !!"},
        {1, 19, "Game Start(spin) Error!!\nPrease Check Network\nor Credit"},
        {1, 24, "Collect Error!!\nPrease Colloct again."},
        {1, 25, "Golden ticket Error!!\nPrease Check Golden ticket"},
        {1, 27, "Server Info Error!!\nPrease Check Network\nand Restart application!!"},
        {1, 28, "Lobby Info Error!!\nPrease Check Network"},
        {1, 0, network},
        {1, 3, network},
        {1, 18, network},
        {1, 99, network},
        {7, 17, "NOT ENOUGH CREDITS !!"},  // any kind but 0 is a game server
        {0, 1, "Version Error!!\nYou need game update\nand Restart application!!"},
        {0, 3, "Channel Enter Error!!\nPlease Check Your Network\nand Restart application!!"},
        {0, 5, "Server List connect Error!!\nPlease Check Your Network"},
        {0, 6, "User Info. connect Error!!\nPlease Check Your Network"},
        {0, 2, network},
        {0, 17, network},
        {0, 99, network},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pub_static::ErrorMassageText(c.sever, c.num), c.text) << c.sever << " " << c.num;
}

}  // namespace

namespace {

// A game scene's shared parts: the connecting image (hidden as authored) and
// the error box under "Canvas" (shown as authored) with its text.
void build_shared_parts(engine::Scene& scene) {
    engine::GameObject& img = scene.create("connect_img");
    img.add<engine::Image>();
    img.set_active(false);
    engine::GameObject& canvas = scene.create("Canvas");
    engine::GameObject& box = scene.create("ERROR_BOX", &canvas);
    scene.create("error_txt", &box).add<engine::Text>();
}

TEST(PubStaticScene, BeginSetResetsThePlayStateAndFindsTheSharedParts) {
    engine::Runtime rt;
    engine::testing::StrictScope strict;
    build_shared_parts(rt.scenes().open_empty("g01"));

    pub_static::reset_run();
    PLAY_STR& p = pub_static::playstr;
    p.jumsu = 9;
    p.addjumsu = 8;
    p.currentwin = 7;
    p.gamelevel = 5;
    p.ev_mul = 3;
    p.line_par_bet = 2;
    p.freespinsw = p.respin_sw = p.faststopsw = p.autosw = p.skipsw = p.B_view_sw = true;
    p.jackpot_game_sw = p.community_game_sw = p.pre_community_game_sw = true;
    p.two_touch_sw = p.quick_spin_sw = p.preview_sw = p.preview_exit_sw = true;
    p.respin_count = 4;
    p.respin_jum_temp = 100;
    p.B_view_type = 2;
    p.B_view_value = 500;
    p.seq = 3;
    p.reelact = 8;
    p.game_msg_kind = 5;
    p.game_msg_dly = 40;
    p.credit = 1234;
    p.prize = 99;
    p.tm_time_1 = 12.5f;
    pub_static::freestr.su = 6;
    pub_static::loginstr.SeverJackpotMode = 1;
    pub_static::jack_grand = 1;

    pub_static::PubStaticBeginSet(40);

    EXPECT_EQ(p.jumsu, 0);
    EXPECT_EQ(p.addjumsu, 0);
    EXPECT_EQ(p.currentwin, 0);
    EXPECT_EQ(p.gamebet, 40);
    EXPECT_EQ(p.line_par_bet, 1);
    EXPECT_EQ(p.gamelevel, 1);
    EXPECT_EQ(p.ev_mul, 1);
    EXPECT_EQ(p.extra_bet, 7);
    EXPECT_EQ(p.next_view, 1);
    for (bool sw : {p.freespinsw, p.respin_sw, p.faststopsw, p.autosw, p.skipsw, p.B_view_sw, p.jackpot_game_sw,
                    p.community_game_sw, p.pre_community_game_sw, p.two_touch_sw, p.quick_spin_sw, p.preview_sw,
                    p.preview_exit_sw})
        EXPECT_FALSE(sw);
    EXPECT_EQ(p.respin_count, 0);
    EXPECT_EQ(p.respin_jum_temp, 0);
    EXPECT_EQ(p.B_view_type, 0);
    EXPECT_EQ(p.B_view_value, 0);
    EXPECT_EQ(p.seq, 1);
    EXPECT_EQ(p.reelact, 0);
    EXPECT_EQ(p.game_msg_kind, 1);
    EXPECT_EQ(p.game_msg_dly, 0);
    EXPECT_EQ(pub_static::jack_grand, 200000);
    // Not touched: the meters, the feature time and the free-spin record.
    EXPECT_EQ(p.credit, 1234u);
    EXPECT_EQ(p.prize, 99u);
    EXPECT_EQ(p.tm_time_1, 12.5f);
    EXPECT_EQ(pub_static::freestr.su, 6);

    ASSERT_TRUE(pub_static::connect_img);
    EXPECT_TRUE(pub_static::connect_img->object().active_self());
    ASSERT_TRUE(pub_static::ERROR_BOX);
    EXPECT_FALSE(pub_static::ERROR_BOX->active_self());
    ASSERT_TRUE(pub_static::error_txt);

    pub_static::ErrorMassage(1, 17);
    EXPECT_TRUE(pub_static::ERROR_BOX->active_self());
    EXPECT_EQ(pub_static::error_txt->text(), "NOT ENOUGH CREDITS !!");
    pub_static::ErrorMassage(0, 17);
    EXPECT_EQ(pub_static::error_txt->text(), "Network Error!!\nPlease Check Your Network\nand Restart application!!");
}

TEST(PubStaticScene, SideBetFollowsTheJackpotModeAndOtherModesKeepIt) {
    engine::Runtime rt;
    build_shared_parts(rt.scenes().open_empty("g01"));
    const struct {
        int mode;
        uint16_t expected;
    } cases[] = {{0, 5}, {1, 7}, {2, 10}, {3, 42}, {-1, 42}};
    for (const auto& c : cases) {
        pub_static::playstr.extra_bet = 42;
        pub_static::loginstr.SeverJackpotMode = c.mode;
        pub_static::PubStaticBeginSet(30);
        EXPECT_EQ(pub_static::playstr.extra_bet, c.expected) << "mode " << c.mode;
    }
    pub_static::reset_run();
}

TEST(PubStaticScene, SharedPartsAreHarmlessOnceTheirSceneIsGone) {
    engine::Runtime rt;
    build_shared_parts(rt.scenes().open_empty("g01"));
    pub_static::PubStaticBeginSet(30);
    ASSERT_TRUE(pub_static::ERROR_BOX);

    rt.scenes().open_empty("lobby2d");  // the game scene closes
    EXPECT_FALSE(pub_static::ERROR_BOX);
    EXPECT_FALSE(pub_static::error_txt);
    EXPECT_FALSE(pub_static::connect_img);
    pub_static::ErrorMassage(1, 14);  // does nothing

    // A scene without the parts: the handles stay empty, one log line each.
    engine::LogCapture log;
    pub_static::PubStaticBeginSet(30);
    EXPECT_FALSE(pub_static::ERROR_BOX);
    EXPECT_FALSE(pub_static::connect_img);
    EXPECT_FALSE(log.lines().empty());
    pub_static::ErrorMassage(1, 14);
}

TEST(PubStaticScene, LostConnectCheckIsFalseOnlyWithoutReachability) {
    engine::Runtime rt;
    const struct {
        int reach;
        bool expected;
    } cases[] = {{0, false}, {1, true}, {2, true}};
    for (const auto& c : cases) {
        rt.app().set_reachability(c.reach);
        EXPECT_EQ(pub_static::LostConnectCheck(), c.expected) << c.reach;
    }
}

}  // namespace

// Every lifetime's reset clears its own fields and keeps the longer-lived ones.
TEST(PubStaticLifetimes, EachResetClearsItsLifetimeAndKeepsTheLongerOnes) {
    auto dirty = [] {
        pub_static::GAME_BUNDLE_MODE = false;
        pub_static::ADDWIN_USE = false;
        pub_static::ID_TYPE = 9;
        pub_static::base_bet = 3;
        pub_static::use_floor = 8;
        pub_static::jack_grand = 1;
        pub_static::copyright_string = "Ver.x";
        pub_static::loginstr.ID = "player";
        pub_static::userinfo.i64Credit = 77;
        pub_static::GameServerIP = "10.0.0.1";
        pub_static::Game_Kind = 12;
        pub_static::stgs.iPlayWin = 40;
        pub_static::freestr.su = 6;
        pub_static::freestr.stopcnt = 2;
        PLAY_STR& p = pub_static::playstr;
        p.credit = 500;
        p.sound_sw = true;
        p.game_to_lobby_sw = true;
        p.tm_time_1 = 3.5f;
        p.gamebet = 30;
        p.gamelevel = 2;
        p.autosw = true;
        p.community_game_sw = true;
        p.game_msg_kind = 3;
        p.dly = 9;
        p.jumsu = 300;
        p.win_scale = 0.5f;
    };
    const PLAY_STR& p = pub_static::playstr;

    dirty();
    pub_static::reset_spin();
    EXPECT_EQ(p.dly, 0);
    EXPECT_EQ(p.jumsu, 0);
    EXPECT_EQ(p.win_scale, 1.0f);
    EXPECT_EQ(pub_static::freestr.stopcnt, 0);
    EXPECT_EQ(pub_static::freestr.su, 6);
    EXPECT_EQ(p.gamebet, 30);
    EXPECT_TRUE(p.autosw);

    dirty();
    pub_static::reset_game_scene();
    EXPECT_EQ(p.gamebet, 0);
    EXPECT_EQ(p.gamelevel, 0);
    EXPECT_FALSE(p.autosw);
    EXPECT_FALSE(p.community_game_sw);
    EXPECT_EQ(p.game_msg_kind, 0);
    EXPECT_EQ(p.jumsu, 0);
    EXPECT_EQ(p.credit, 500u);
    EXPECT_TRUE(p.sound_sw);
    EXPECT_TRUE(p.game_to_lobby_sw);
    EXPECT_EQ(p.tm_time_1, 3.5f);
    EXPECT_EQ(pub_static::freestr.su, 6);
    EXPECT_EQ(pub_static::Game_Kind, 12);

    dirty();
    pub_static::reset_login();
    EXPECT_EQ(pub_static::loginstr.ID, "");
    EXPECT_EQ(pub_static::userinfo.i64Credit, 0);
    EXPECT_EQ(pub_static::GameServerIP, "");
    EXPECT_EQ(pub_static::Game_Kind, 0);
    EXPECT_EQ(pub_static::stgs.iPlayWin, 0);
    EXPECT_EQ(pub_static::freestr.su, 0);
    EXPECT_EQ(p.credit, 0u);
    EXPECT_FALSE(p.sound_sw);
    EXPECT_FALSE(p.game_to_lobby_sw);
    EXPECT_EQ(p.gamebet, 30);
    EXPECT_EQ(pub_static::base_bet, 3);
    EXPECT_FALSE(pub_static::GAME_BUNDLE_MODE);

    // The run's start values.
    dirty();
    pub_static::reset_run();
    EXPECT_TRUE(pub_static::GAME_BUNDLE_MODE);
    EXPECT_FALSE(pub_static::GAME_TEST_MODE);
    EXPECT_TRUE(pub_static::GAME_FULLSCREEN_MODE);
    EXPECT_TRUE(pub_static::ADDWIN_USE);
    EXPECT_EQ(pub_static::LOGIN_TYPE, 1);
    EXPECT_EQ(pub_static::ID_TYPE, 1);
    EXPECT_EQ(pub_static::base_bet, 5);
    EXPECT_EQ(pub_static::Play_mode, 1);
    EXPECT_EQ(pub_static::use_floor, 3);
    EXPECT_EQ(pub_static::rotate_value, -45.0f);
    EXPECT_EQ(pub_static::jack_grand, 200000);
    EXPECT_EQ(pub_static::jack_mini, 2000);
    EXPECT_EQ(pub_static::copyright_string, "");
    EXPECT_EQ(p.gamebet, 0);
    EXPECT_EQ(p.win_scale, 0.0f);
    EXPECT_EQ(pub_static::loginstr.ID, "");
}

// The prize before a spin's win may lie below 0: the meter shows 0 and the
// counted money pays off the part below 0 first, so the count ends at the
// server's won money and never wraps.
TEST(PubStatic, APrizeBelowZeroIsShownAsZeroAndPaidOffByTheCount) {
    constexpr int64_t lowest = std::numeric_limits<int64_t>::min();
    constexpr uint64_t top = std::numeric_limits<uint64_t>::max();
    struct Case {
        int64_t before;   // the signed prize before the win
        uint64_t counted; // what the count adds
        uint64_t shown_before, shown_after;
    } cases[] = {
        {-50, 100, 0, 50},          // won money 50, win 100: the count ends at 50, not 150
        {-100, 100, 0, 0},          {-100, 40, 0, 0}, {200, 100, 200, 300}, {0, 0, 0, 0},
        {lowest, 5, 0, 0},          // the bottom of 64 bits does not wrap
        {std::numeric_limits<int64_t>::max(), top, uint64_t(std::numeric_limits<int64_t>::max()), top},
    };
    for (const Case& c : cases) {
        pub_static::SetPrize(c.before);
        EXPECT_EQ(pub_static::playstr.prize, c.shown_before) << c.before;
        EXPECT_EQ(pub_static::SignedPrize(), c.before);
        pub_static::AddPrize(c.counted);
        EXPECT_EQ(pub_static::playstr.prize, c.shown_after) << c.before << " + " << c.counted;
    }
    pub_static::SetPrize(-30);
    pub_static::reset_game_scene();
    pub_static::AddPrize(10);
    EXPECT_EQ(pub_static::playstr.prize, 10u) << "a new scene owes nothing";
    pub_static::reset_run();
}
