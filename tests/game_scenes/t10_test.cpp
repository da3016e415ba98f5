// Game t10 in its scene, test mode and strict mode: the coin bonus's values,
// the fever bonus's digit reels and pay, the coin change's pace, the free
// spins' faces and multiplier, and the spin road over many seeds and server
// wins with every feature.
#include <gtest/gtest.h>

#include <numeric>
#include <string>

#include "engine/random.h"
#include "framework/pub_symbol_spin.h"
#include "games/register_all.h"
#include "games/t10/t10_cbox.h"
#include "games/t10/t10_main.h"
#include "games/t10/t10_shows.h"
#include "session/enums.h"
#include "session/pub_static.h"
#include "tests/game_scenes/game_scene.h"

namespace {

using games::R_EB;
using games::R_QB;

class T10Game : public gametest::GameScene<t10_main, games::GameBuilder> {
protected:
    T10Game() : GameScene("T10_DarvellKimo") {}
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(prepare(1));
        pub_static::GAME_BUNDLE_MODE = false;
        pub_static::playstr.sound_sw = true;
        ASSERT_NO_FATAL_FAILURE(open_scene(100000000));
        event = dynamic_cast<t10_event1*>(main->G_DEF->EV1F.get());
        ASSERT_NE(event, nullptr);
    }

    // A window of symbol 0 with a fever symbol on the top row of each of
    // the first `fevers` reels, marked as the builder marks them.
    void fever_window(int fevers) {
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < 4; ++j) {
                cbox->reeldim[i][j] = cbox->reelattr[i][j] = 0;
                cbox->wild_str[i][j] = WILD_STR{};
            }
        for (int i = 0; i < fevers; ++i) {
            cbox->reeldim[i][1] = cbox->reelattr[i][1] = R_EB;
            cbox->wild_str[i][1].stat = true;
        }
    }
    // Runs the show of `kind` for `amount` from its start; the frames it
    // took (fails after `limit`).
    int run_show(int kind, int amount, int limit = 5000) {
        auto& c = cbox->cbox;
        c.event1sw = kind != T10EVENT::COIN_CHANGE;
        c.event1kind = kind;
        c.bonusjum = amount;
        pub_static::playstr.jumsu = 0;
        event->SetEvent();
        for (int f = 1; f <= limit; ++f) {
            const bool done = event->EventAction();
            rt.run_frame();
            if (done) return f;
        }
        ADD_FAILURE() << "the show did not end within " << limit << " frames";
        return -1;
    }

    // The kind reel 0 shows on window row j.
    int reel0_kind(int j) const {
        PUB_Symbol_Spin& sym = *main->PB_DEF->PB_SYM_SPINF;
        const int slots = main->G_DEF->view_symbolsu[0];
        for (int k = 0; k < slots; ++k)
            if (sym.GetSymbolDimLoc(0, k, slots) == j) return sym.GetSymbolKind(0, k);
        return -1;
    }

    t10_event1* event = nullptr;
};

// The reel faces a spinning reel draws, reachable without a scene.
struct FaceProbe : t10_main {
    using t10_main::SpinFace;
};

TEST_F(T10Game, CoinValuesAddUpToTheAmountWithTheRestShownApart) {
    struct Case {
        int amount;
        t10_event1::CoinSplit split;
    };
    const Case cases[] = {
        {1000, {{{{100, 50, 50, 5}, {100, 100, 25, 10}, {500, 25, 10, 10}}}, {0, 10, 5}}},
        {60, {{{{5, 5, 5, 5}, {5, 5, 5, 5}, {5, 5, 5, 5}}}, {0, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        const t10_event1::CoinSplit s = t10_event1::SplitCoins(c.amount);
        EXPECT_EQ(s.coins, c.split.coins);
        EXPECT_EQ(s.left, c.split.left);
    }
    // Every amount of a coin bonus: the coins and the rest are the amount.
    for (int amount = 60; amount <= 50000; amount += 35) {
        const t10_event1::CoinSplit s = t10_event1::SplitCoins(amount);
        int sum = s.left[0] + s.left[1] + s.left[2];
        for (const auto& col : s.coins) sum = std::accumulate(col.begin(), col.end(), sum);
        ASSERT_EQ(sum, amount);
    }

    // The show: every cell gets one value, the total text reaches the coins'
    // sum and the add text the rest, and the amount is paid at level 3.
    pub_static::playstr.gamelevel = 3;
    ASSERT_GT(run_show(T10EVENT::COIN, 1000), 0);
    int shown = 0;
    for (const auto& col : event->EventStr.ev2_jum) shown = std::accumulate(col.begin(), col.end(), shown);
    EXPECT_EQ(shown, 985);
    EXPECT_EQ(event->ev2_total_jum_txt->text(), std::to_string(985 * 3));
    EXPECT_EQ(event->ev2_add_jum_txt->text(), "+" + std::to_string(15 * 3));
    EXPECT_EQ(pub_static::playstr.jumsu, 3000);
    EXPECT_FALSE(event->EV2_SYMBOL_GROUP->active_self());
}

TEST_F(T10Game, FeverDigitReelsStopOnTheAmountsDigitsAndPayIt) {
    struct Case {
        int amount, fevers;
        std::array<int, 5> digits;
    };
    const Case cases[] = {
        {150, 3, {0, 5, 1, 0, 0}},
        {15000, 5, {0, 0, 0, 5, 1}},
        // A last digit that the rolls reach only by counting 0-9.
        {1233, 4, {3, 3, 2, 1, 0}},
        // Only the lowest five digits are shown; the whole amount is paid.
        {123456, 5, {6, 5, 4, 3, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        fever_window(c.fevers);
        const int frames = run_show(T10EVENT::FEVER, c.amount);
        ASSERT_GT(frames, 0);
        EXPECT_EQ(event->EventStr.ev1_su, c.fevers);
        EXPECT_EQ(event->EventStr.ev1_dim_jumsu, c.digits);
        for (int k = 0; k < c.fevers; ++k) EXPECT_EQ(event->EventStr.ev1_dim_num[size_t(k)], -1) << "reel " << k;
        EXPECT_EQ(pub_static::playstr.jumsu, c.amount);
        // Digit reel k rolls 240 + 60 k frames at least.
        EXPECT_GT(frames, 60 + 150 + 60 * c.fevers + 240 * c.fevers + 180);
    }
}

TEST_F(T10Game, CoinChangeTurnsOneCoinEveryFortyFrames) {
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 4; ++j) cbox->wild_str[i][j] = WILD_STR{};
    const int kinds[4] = {3, 0, 7, 3};
    for (int j = 0; j < 4; ++j) {
        cbox->reelattr[0][j] = R_QB;
        cbox->reeldim[0][j] = kinds[j];
        cbox->wild_str[0][j].stat = true;
    }
    auto& c = cbox->cbox;
    c.event1sw = false;
    c.changeevsw = true;
    c.event1kind = T10EVENT::COIN_CHANGE;
    event->SetEvent();
    std::vector<int> turned;
    int frame = 0;
    bool done = false;
    while (!done && frame < 2000) {
        ++frame;
        const int before = event->EventStr.seq;
        done = event->EventAction();
        for (int j = 0; j < 4; ++j)
            if (!cbox->wild_str[0][j].stat && int(turned.size()) == j) turned.push_back(frame);
        if (before == t10_event1::EV_SEQ::START && event->EventStr.seq == t10_event1::EV_SEQ::END) {
            EXPECT_EQ(frame, turned.back() + 40) << "the step ends 40 frames after the last change";
        }
        rt.run_frame();
    }
    ASSERT_TRUE(done);
    ASSERT_EQ(turned.size(), 4u);
    EXPECT_EQ(turned[0], 180 + 40);
    for (size_t k = 1; k < turned.size(); ++k) EXPECT_EQ(turned[k] - turned[k - 1], 40);
    for (int j = 0; j < 4; ++j) EXPECT_EQ(reel0_kind(j), kinds[j]) << "row " << j;
}

TEST(T10Faces, FreeSpinsDrawCoinsAsWildsAndFeverSymbolsAsZero) {
    FaceProbe probe;
    struct Case {
        bool free;
        int strip, face;
    };
    const Case cases[] = {{true, R_EB, 0}, {true, R_QB, games::R_0W}, {true, 5, 5},
                          {false, R_EB, R_EB}, {false, R_QB, R_QB}};
    for (const Case& c : cases) {
        pub_static::playstr.freespinsw = c.free;
        int kind = c.strip, frame = 0;
        probe.SpinFace(0, kind, frame);
        EXPECT_EQ(kind, c.face) << c.strip << (c.free ? " in free spins" : "");
    }
    pub_static::playstr.freespinsw = false;
}

TEST_F(T10Game, SpinRoadsPayEveryFeatureExactly) {
    // Amounts for no feature, the coin change, the coin bonus and the fever
    // bonus; a spin's pay is in its record whichever feature paid it.
    const int amounts[] = {45, 55, 80, 150, 1000, 20000};
    int bonuses = 0, changes = 0;
    road_spin = [&](std::span<const nlohmann::json> recs) {
        for (const auto& r : recs) {
            const int kind = r["event_kind"].get<int>();
            bonuses += kind == T10EVENT::FEVER || kind == T10EVENT::COIN;
            if (r["spin"] == "free") {
                EXPECT_EQ(kind, 0) << "no feature in free spins";
            }
        }
    };
    road_frame = [&] {
        if (state() == GSEQ::REEL_WILD_EVENT && cbox->cbox.changeevsw && cbox->cbox.event1kind == T10EVENT::COIN_CHANGE)
            ++changes;
    };
    RoadTally tally;
    check_spin_roads(amounts, 6, [this](uint64_t seed) {
        ASSERT_NO_FATAL_FAILURE(prepare(seed));
        pub_static::GAME_BUNDLE_MODE = false;
        ASSERT_NO_FATAL_FAILURE(open_scene(100000000));
    }, tally);
    EXPECT_GT(bonuses, 0);
    EXPECT_GT(changes, 0);
}

}  // namespace
