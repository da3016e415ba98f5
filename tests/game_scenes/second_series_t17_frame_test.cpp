// The later second-series frame (t17 on) on game t02's scene, with a
// scripted builder and a stand-in main class on the preset: the anticipation
// in which reel 4 follows reel 3, the landing marks on reels 1-3, the glow
// that goes out as reel 4 lands, the alpha held until the stop clip, and the
// state paths through the event state or the mystery reveal.
#include <vector>

#include "games/common/module_frame.h"
#include "tests/game_scenes/t02_scene.h"

namespace gametest {
namespace {

class T17GroupMain : public games::GameMain {
public:
    T17GroupMain() : GameMain(games::second_series_t17_frame()) {}
};

class T17GroupFrame : public T02SceneOf<games::GameMain> {
protected:
    void SetUp() override {
        T02SceneOf::SetUp();
        if (HasFatalFailure()) return;
        engine::register_component<T17GroupMain>("t02_main");
        open(true);
    }
};

TEST_F(T17GroupFrame, AnticipationAndLandingMarksFollowTheBonusReels) {
    struct Case {
        std::initializer_list<int> bonus;
        std::array<int, 5> extra;
        std::array<bool, 5> marked;
    };
    const Case cases[] = {
        // Reels a..3 wait 120 x k more, reel 4 stops 18 frames after reel 3
        // (so no later than its own 18 after reel 3).
        {{0, 1}, {0, 0, 120, 240, 240}, {true, true, false, false, false}},
        {{1, 2}, {0, 0, 0, 120, 120}, {false, true, true, false, false}},
        {{2, 3}, {0, 0, 0, 0, 0}, {false, false, false, false, false}},
        {{1, 2, 3}, {0, 0, 0, 120, 120}, {false, true, true, true, false}},
        {{1, 3}, {0, 0, 0, 0, 0}, {false, true, false, false, false}},
        {{0, 1, 2, 3, 4}, {0, 0, 120, 240, 240}, {true, true, true, true, false}},
    };
    for (const Case& c : cases) {
        ScriptedCbox::plans.push_back(Plan().at(bonus_on(c.bonus)));
        spin();
        ASSERT_GT(run_until([] { return reelact() == GSEQ::REEL_SPIN; }, 5), 0);
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE("reel " + std::to_string(i));
            EXPECT_EQ(main->reelstr[size_t(i)].stopdly, 60 + 18 * i + c.extra[size_t(i)]);
            EXPECT_EQ(main->free_stopact_sw[size_t(i)], c.marked[size_t(i)]);
        }
        ASSERT_GT(run_until([] { return reelact() == GSEQ::REEL_READY; }, 3000), 0);
    }
}

TEST_F(T17GroupFrame, TheGlowMovesUpToReelThreeAndGoesOutAsReelFourLands) {
    ScriptedCbox::plans.push_back(Plan().at(bonus_on({1, 2, 3})));
    spin();
    engine::Ref<engine::GameObject> glow = engine::find("FREE_PTC_EFX/free_efx_spt");
    ASSERT_TRUE(glow);
    ASSERT_GT(run_until([&] { return main->reelstr[3].stat >= 5; }, 600), 0);
    EXPECT_TRUE(glow->active_self()) << "over reel 3 after two bonus landings";
    ASSERT_GT(run_until([&] { return main->reelstr[4].stat >= 5; }, 600), 0);
    EXPECT_FALSE(glow->active_self());
    EXPECT_FALSE(engine::find("SOUND_/PUB_SOUND/28bonus_spin1_snd")->get<engine::AudioSource>()->is_playing());
}

TEST_F(T17GroupFrame, AStoppingReelKeepsItsDimmedAlphaUntilItsStopClip) {
    ScriptedCbox::plans.push_back(Plan().at(bonus_on({})));
    spin();
    ASSERT_GT(run_until([&] { return main->reelstr[0].stat == 4; }, 200), 0);
    for (int f = 0; f < 3 && main->reelstr[0].stat == 4; ++f) {
        EXPECT_FLOAT_EQ(main->reelstr[0].al, 0.5f);
        rt.run_frame();
    }
    ASSERT_GT(run_until([&] { return main->reelstr[0].stat == 6; }, 200), 0);
    EXPECT_FLOAT_EQ(main->reelstr[0].al, 1.0f);
}

TEST_F(T17GroupFrame, StatePathsThroughTheEventOrTheReveal) {
    struct Case {
        const char* what;
        Plan plan;
        std::vector<int> path;
    };
    const std::vector<Case> cases{
        {"plain", Plan().win(50), {16, 1, 3, 4, 8, 0}},
        {"mystery symbols", Plan().win(50).reveal(), {16, 1, 3, 17, 4, 8, 0}},
        {"an event", Plan().event(1), {16, 1, 3, 14, 4, 8, 0}},
        {"an event over mystery symbols", Plan().event(1).reveal(), {16, 1, 3, 14, 4, 8, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedCbox::plans.push_back(c.plan);
        spin();
        std::vector<int> path{reelact()};
        for (int f = 0; f < 3000; ++f) {
            rt.run_frame();
            if (path.back() != reelact()) path.push_back(reelact());
            if (reelact() == GSEQ::REEL_READY) break;
        }
        EXPECT_EQ(path, c.path);
        EXPECT_EQ(last_record()["line_win"], c.plan.line_win);
    }
}

}  // namespace
}  // namespace gametest
