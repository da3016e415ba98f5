#include "session/pub_static.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(PubStatic, ConvertJumsuCutsToTheBaseBetTruncatingTowardZero) {
    struct Case {
        int base_bet, jumsu, expected;
    } cases[] = {
        {5, 4, 0}, {5, 5, 5}, {5, 7, 5}, {5, 200000, 200000}, {5, -7, -5}, {5, -4, 0}, {5, 0, 0}, {10, 7, 10},
        {10, 12, 20}, {1, 9, 1},
    };
    const int saved = pub_static::base_bet;
    for (const auto& c : cases) {
        pub_static::base_bet = c.base_bet;
        EXPECT_EQ(pub_static::ConvertJumsu(c.jumsu), c.expected) << c.base_bet << " " << c.jumsu;
    }
    pub_static::base_bet = saved;
}

TEST(PubStatic, SetJackpotValuePassesEachValueThroughTheConversion) {
    const int saved = pub_static::base_bet;
    pub_static::base_bet = 3;
    pub_static::jack_grand = 1;
    pub_static::SetJackpotValue();
    EXPECT_EQ(pub_static::jack_grand, 120000);
    EXPECT_EQ(pub_static::jack_major, 18000);
    EXPECT_EQ(pub_static::jack_minor, 4200);
    EXPECT_EQ(pub_static::jack_mini, 1200);
    pub_static::base_bet = saved;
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
