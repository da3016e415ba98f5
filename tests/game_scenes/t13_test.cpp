// Game t13 in its scene, test mode and strict mode: the hat event's three
// kinds frame by frame (Magic Hit never above its win, Making Gem's gems,
// Free Spin's count), the magic hand and the reveal on a played spin, and
// the spin road over many seeds and server wins.
#include <gtest/gtest.h>

#include "engine/random.h"
#include "engine/testing.h"
#include "games/register_all.h"
#include "games/t13/t13_cbox.h"
#include "games/t13/t13_main.h"
#include "games/t13/t13_shows.h"
#include "session/enums.h"
#include "session/pub_static.h"
#include "tests/game_scenes/game_scene.h"

namespace {

// Checks how a hat event counts and pays for its three kinds, then plays whole spins over several
// seeds and wins. hat_event() writes a result into the builder, arms the event and puts the game
// in REEL_WILD_EVENT; from there the scene's own frames run the show, while a callback samples its
// counters until the state changes. The last test leaves the playing to check_spin_roads() and
// sets hooks beforehand that count which features were met.
int convert(int v) { return pub_static::ConvertJumsu(v); }

class T13Game : public gametest::GameScene<t13_main, games::GameBuilder> {
protected:
    T13Game() : GameScene("T13_YosselFrade") {}
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(prepare());
        pub_static::GAME_BUNDLE_MODE = false;
        pub_static::playstr.sound_sw = true;
        ASSERT_NO_FATAL_FAILURE(open_scene(1000000));
        event = dynamic_cast<t13_event1*>(main->G_DEF->EV1F.get());
        ASSERT_NE(event, nullptr);
    }
    // Plays a hat event of `kind` paying `win` in the event state, as the
    // main runs it after a result; `each` sees every frame. The frames it
    // took (-1: not over in `limit`).
    template <class F>
    int hat_event(int kind, int win, F&& each, int limit = 20000) {
        CBOX_STR& c = cbox->cbox;
        c.event1sw = true;
        c.event2sw = false;
        c.event1kind = kind;
        c.bonusjum = win;
        // The award goes with the kind: FREE_SPIN carries three free spins, the other two kinds
        // none, so nothing is left over from an earlier call.
        c.freespin = kind == T13EVENT::FREE_SPIN;
        c.freesu = c.freespin ? 3 : 0;
        event->SetEvent();
        // The event has to be set up before the state changes, because the next frame already runs
        // in the event state.
        pub_static::playstr.reelact = GSEQ::REEL_WILD_EVENT;
        for (int f = 1; f <= limit; ++f) {
            rt.run_frame();
            // Sampled before the state is tested, so the callback also sees the frame on which the
            // show ends.
            each();
            if (state() != GSEQ::REEL_WILD_EVENT) return f;
        }
        return -1;
    }
    t13_event1* event = nullptr;
};

TEST_F(T13Game, MagicHitCountsUpToItsWinAndPaysItTimesTheLevel) {
    // At level 2 a win of 110 is counted up to 110 in the event, while the credit and the closing
    // text show 220.
    pub_static::playstr.gamelevel = 2;
    for (uint64_t seed = 1; seed <= 10; ++seed) {
        engine::Random::seed(seed);
        // The highest value of any frame is kept, since a count that overshoots and drops back
        // would pass a check of the final value alone.
        int most = 0;
        ASSERT_GT(hat_event(T13EVENT::MAGIC_HIT, 110, [&] { most = std::max(most, event->EventStr.ev_text_value); }), 0);
        EXPECT_LE(most, 110);
        EXPECT_EQ(event->EventStr.ev_text_value, 110);
        EXPECT_EQ(event->EventStr.ev_hit_count, 4);
        // It is 220 after each of the ten seeds, so a round's pay must not be added to that of the
        // round before.
        EXPECT_EQ(pub_static::playstr.jumsu, 220);
        EXPECT_EQ(cbox->cbox.bonusjum, 0);
        EXPECT_EQ(event->ev_total_jum_text->text(), "Magic Hit\n220");
    }
}

TEST_F(T13Game, MakingGemMakesAGemAtEachLevelItsWinReaches) {
    struct Case {
        int win;
        int gems;
    };
    // A gem is not made for each bit of extra win: 3000 and 3400 both end at six.
    for (const Case& c : {Case{100, 1}, Case{2500, 5}, Case{3000, 6}, Case{3400, 6}}) {
        SCOPED_TRACE(c.win);
        int most = 0;
        const int frames = hat_event(T13EVENT::MAKING_GEM, c.win, [&] { most = std::max(most, event->EventStr.ev_text_value); });
        ASSERT_GT(frames, 0) << "the count never stalls";
        EXPECT_EQ(event->EventStr.ev_hit_count, c.gems);
        EXPECT_LE(most, c.win);
        EXPECT_EQ(pub_static::playstr.jumsu, c.win);
    }
}

TEST_F(T13Game, FreeSpinShowsACountWithinItsMaximumAndAFiveStaysFive) {
    for (uint64_t seed = 1; seed <= 10; ++seed) {
        engine::Random::seed(seed);
        pub_static::freestr.jumsu = convert(5000);
        // Cleared so that the zero expected after the show proves that this show paid nothing.
        pub_static::playstr.jumsu = 0;
        ASSERT_GT(hat_event(T13EVENT::FREE_SPIN, 0, [] {}), 0);
        const int n = event->EventStr.ev_text_value;
        // The count shown at the end must be the maximum the event drew, which for this bank lies
        // between 9 and 15.
        EXPECT_EQ(n, event->EventStr.ev_max_value);
        EXPECT_GE(n, 9);
        EXPECT_LE(n, 15);
        EXPECT_EQ(pub_static::playstr.jumsu, 0) << "the award pays nothing itself";
    }
    // A small bank: the maximum is 5, shown after every hit.
    pub_static::freestr.jumsu = convert(100);
    ASSERT_GT(hat_event(T13EVENT::FREE_SPIN, 0, [&] {
                  // The value is checked just in the ACT step, on each of its frames; other steps
                  // may hold something else.
                  if (event->EventStr.seq == t13_event1::EV_SEQ::ACT) {
                      EXPECT_EQ(event->EventStr.ev_text_value, 5);
                  }
              }),
              0);
}

TEST_F(T13Game, TheSpinRoadPaysTheServerAndAlwaysComesBack) {
    const int amounts[] = {0, 25, convert(100), convert(300), convert(1200), convert(1600), convert(2400)};
    road_state_frames = 40000;
    road_frames = 200000;
    drawn_award = {5, 15};
    int hands = 0, hats = 0;
    // This counts frames and not shows, which is enough because the end of the test asks for more
    // than zero.
    road_frame = [&] {
        if (state() == GSEQ::REEL_WILD_EVENT && cbox->cbox.event2sw && event->EventStr.seq == 0) ++hands;
    };
    road_spin = [&](std::span<const nlohmann::json> recs) {
        for (const nlohmann::json& r : recs) {
            // The comparison adds 1 for a record with an event and 0 for one without.
            hats += r["event_kind"].get<int>() > 0;
            if (r["free_awarded"].get<int>() > 0) {
                EXPECT_GE(r["free_awarded"].get<int>(), 5);
                EXPECT_LE(r["free_awarded"].get<int>(), 15);
                EXPECT_EQ(r["bonus"].get<int>(), 0) << "t13 shows no bonus symbol";
            }
        }
    };
    RoadTally tally;
    // A fixed seed before the run and the seeding callback make the same spins come up each time,
    // so a failure can be repeated.
    engine::Random::seed(1);
    check_spin_roads(amounts, 3, [](uint64_t seed) { engine::Random::seed(seed); }, tally);
    // These three checks keep the test from passing on roads that met none of the features it is
    // meant to cover.
    EXPECT_GT(tally.features, 0) << "the road has crossed a free-spin feature";
    EXPECT_GT(hats, 0) << "the road has crossed a hat event";
    EXPECT_GT(hands, 0) << "the road has crossed the magic hand";
}

}  // namespace
