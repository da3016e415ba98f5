// Game t15 in its scene, test mode and strict mode: the ball show paying its
// amount ball by ball, the bat's hit on its frame, and the free spins played
// on the strip whose balls are wilds, switched back after them.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "games/t15/t15_cbox.h"
#include "games/t15/t15_main.h"
#include "games/t15/t15_shows.h"
#include "session/enums.h"
#include "session/pub_static.h"
#include "tests/game_scenes/game_scene.h"

namespace {

// t15's builder with event `kind` on every base-game spin with an amount.
class EventCbox : public t15_cbox {
public:
    // Static because the scene creates the builder itself, which leaves the test no object to set
    // beforehand. 0 leaves the builder's own choice alone.
    static inline int kind = 0;

protected:
    void CboxEventSet() override {
        t15_cbox::CboxEventSet();
        // An award or a running free spin keeps what the builder drew; forcing an event there
        // would disturb the feature.
        if (kind == 0 || cbox.freespin || pub_static::playstr.freespinsw) return;
        // The amount back from a ball event the builder drew itself.
        cbox.GetJumsu += cbox.bonusjum;
        cbox.bonusjum = 0;
        if (cbox.GetJumsu <= 0) return;
        cbox.event1sw = true;
        cbox.event1kind = kind;
        // The ball show takes the whole amount and leaves nothing for the lines. Other kinds leave
        // it in GetJumsu.
        if (kind == T15EVENT::BALL_VALUES) {
            cbox.bonusjum = cbox.GetJumsu;
            cbox.GetJumsu = 0;
        }
    }
};

using Seq = t15_event1::EV_SEQ;

class T15Game : public gametest::GameScene<t15_main, t15_cbox> {
protected:
    T15Game() : GameScene("T15_TrekkoZulme") {}
    void SetUp() override {
        // The value outlives a test, so it is reset before the scene opens.
        EventCbox::kind = 0;
        ASSERT_NO_FATAL_FAILURE(open_with_stand_in<EventCbox>("t15_cbox", 100000000));
        event = dynamic_cast<t15_event1*>(main->G_DEF->EV1F.get());
        ASSERT_NE(event, nullptr);
    }
    t15_event1* event = nullptr;
};

TEST_F(T15Game, TheBallShowPaysItsAmountBallByBall) {
    EventCbox::kind = T15EVENT::BALL_VALUES;
    for (int amount : {50, 52, 12000}) {
        SCOPED_TRACE(amount);
        int shown = -1;
        spin_road(amount, 20000, [&] {
            // Overwritten on each event frame, so the last total shown remains after the state has
            // moved on.
            if (state() == GSEQ::REEL_WILD_EVENT) shown = event->EventStr.ev_tot_jum;
        }, false);
        ASSERT_EQ(state(), GSEQ::REEL_READY);
        EXPECT_EQ(shown, amount) << "the values shown sum to the amount";
        const auto& v = event->EventStr.ev1_jum;
        int sum = 0, balls = 0;
        for (int i = 0; i < 5; ++i)
            for (int r = 0; r < 3; ++r)
                if (v[size_t(i)][size_t(r)] > 0) ++balls, sum += v[size_t(i)][size_t(r)];
        EXPECT_EQ(sum, amount);
        // Above 9999 all 15 cells, five reels of three rows, must carry a value.
        if (amount > 9999) {
            EXPECT_EQ(balls, 15);
        }
        const nlohmann::json& rec = main->spin_records().back();
        EXPECT_EQ(rec["extra_win"], 0);
        EXPECT_EQ(rec["line_win"], 0);
        // The full win is booked under show_win, times the level; the line and extra wins stay 0,
        // so it is not paid twice.
        EXPECT_EQ(rec["show_win"].get<int>(), amount * pub_static::playstr.gamelevel);
    }
}

TEST_F(T15Game, TheBatHitsOnFrame71OfItsSwing) {
    cbox->cbox.event1kind = T15EVENT::BAT_HIT;
    event->EventStr.next(Seq::START);
    int n = 0;
    // The step is called directly, without engine frames, so n counts steps of the event. The cap
    // of 200 turns a missing hit into a failed check.
    while (!event->EventStr.ev2_ball_hit_sw && n < 200) {
        event->EventAction();
        ++n;
    }
    EXPECT_EQ(n, 71);
    EXPECT_EQ(event->EventStr.ev2_taja_frame, 4);
}

TEST_F(T15Game, FreeSpinsPlayOnTheStripWithWildsForBalls) {
    const games::ReelTables* free = games::free_spin_tables("t15");
    ASSERT_NE(free, nullptr);
    int free_spins = 0, base_spins = 0;
    // No event is pinned here: the builder's own draws must bring a feature within 40 spins.
    for (int k = 0; k < 40 && free_spins == 0; ++k) {
        spin_road(5000, 60000, [&] {
            if (state() != GSEQ::REEL_SPIN) return;
            const bool on_free = main->G_DEF->tables.D_REEL == free->D_REEL;
            // Checked on each spinning frame and in both directions, so a strip switched too late
            // or left on after the feature fails.
            EXPECT_EQ(on_free, pub_static::playstr.freespinsw);
            EXPECT_EQ(cbox->tables().D_REEL, main->G_DEF->tables.D_REEL) << "builder and faces together";
            (pub_static::playstr.freespinsw ? free_spins : base_spins) += 1;
        }, false);
        ASSERT_EQ(state(), GSEQ::REEL_READY);
    }
    // The two counters grow once per spinning frame, so they only tell that both kinds of spin
    // were seen.
    EXPECT_GT(free_spins, 0) << "a feature was played";
    EXPECT_GT(base_spins, 0);
    EXPECT_NE(main->G_DEF->tables.D_REEL, free->D_REEL) << "back on the game's own strip";
}

}  // namespace
