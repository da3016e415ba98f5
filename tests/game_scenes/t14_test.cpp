// Game t14 in its scene, test mode and strict mode: the respin show's and
// the change show's lengths, a respin sequence played through (no request,
// reels running up onto the composed window, the total reaching the prize)
// and the spin road over many seeds and server wins.
#include <gtest/gtest.h>

#include "engine/random.h"
#include "engine/testing.h"
#include "games/t14/t14_cbox.h"
#include "games/t14/t14_main.h"
#include "games/t14/t14_shows.h"
#include "session/enums.h"
#include "session/pub_static.h"
#include "tests/game_scenes/game_scene.h"

namespace {

int convert(int v) { return pub_static::ConvertJumsu(v); }

class T14Game : public gametest::GameScene<t14_main, games::GameBuilder> {
protected:
    T14Game() : GameScene("T14_MundricLevrak") {}
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(prepare());
        pub_static::GAME_BUNDLE_MODE = false;
        pub_static::playstr.sound_sw = true;
        ASSERT_NO_FATAL_FAILURE(open_scene(1000000));
        event = dynamic_cast<t14_event1*>(main->G_DEF->EV1F.get());
        ASSERT_NE(event, nullptr);
    }
    t14_event1* event = nullptr;
};

TEST_F(T14Game, TheRespinShowLasts240FramesAndTheChangeShow210) {
    CBOX_STR& c = cbox->cbox;
    c.event1sw = true;
    c.event1kind = T14EVENT::RESPIN;
    event->SetEvent();
    int f = 1;
    while (!event->EventAction() && f < 1000) ++f;
    EXPECT_EQ(f, 240);
    EXPECT_FLOAT_EQ(event->EventStr.reel_dark, 1.0f) << "the faces are bright again";
    c.event1sw = false;
    c.event1kind = T14EVENT::FREE_CHANGE;
    event->SetEvent();
    f = 1;
    while (!event->FreeSpinEvent() && f < 1000) ++f;
    EXPECT_EQ(f, 210);
}

TEST_F(T14Game, TheSpinRoadPaysTheServerOverEachRespinSequenceAndAlwaysComesBack) {
    const int amounts[] = {0, 30, convert(15), convert(300), convert(700), convert(1600), convert(2400)};
    int respins = 0, changes = 0;
    bool ran_up = true;
    road_frame = [&] {
        const auto& ps = pub_static::playstr;
        // A respin's reels run up.
        if (state() == GSEQ::REEL_SPIN && ps.respin_count > 0 && !ps.freespinsw)
            for (const REEL_STR& r : main->reelstr) ran_up = ran_up && (r.stat != 3 || r.dir == 1);
        if (state() == GSEQ::REEL_WILD_EVENT && ps.freespinsw) ++changes;
    };
    const auto& strip = *T14PARA::ROW.tables->D_REEL;
    road_spin = [&](std::span<const nlohmann::json> recs) {
        for (size_t k = 0; k < recs.size() && recs[k]["spin"] == "paid"; ++k) {
            const nlohmann::json& r = recs[k];
            respins += k > 0;
            // Every paid spin and respin lands on the window of its stops;
            // without the respin event none shows a mystery symbol on reel 4.
            for (int i = 0; i < 5; ++i)
                for (int row = 0; row < 3; ++row) {
                    const int stop = r["stops"][size_t(i)].get<int>();
                    EXPECT_EQ(r["landed"][size_t(i)][size_t(row)], strip[size_t(i)][size_t((stop + 2 - row) % 100)]);
                }
            if (r["event_kind"].get<int>() == 0) {
                for (int row = 0; row < 3; ++row) EXPECT_NE(r["landed"][4][size_t(row)], games::R_QB);
            }
        }
    };
    RoadTally tally;
    engine::Random::seed(1);
    check_spin_roads(amounts, 4, [](uint64_t seed) { engine::Random::seed(seed); }, tally);
    EXPECT_GT(tally.features, 0) << "the road has crossed a free-spin feature";
    EXPECT_GT(respins, 0) << "the road has crossed a respin sequence";
    EXPECT_GT(changes, 0) << "the road has crossed a free-spin change";
    EXPECT_TRUE(ran_up);
}

}  // namespace
