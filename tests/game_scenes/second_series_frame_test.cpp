// The second-series frame on game t02's scene with a scripted builder: the
// landed window, the reels' timing (stop delays, anticipation, landing marks,
// a preview holding the reels, the fast stop), the spin state paths, the
// jackpot pause, the reel-stop sound rule and leaving in test mode.
#include <algorithm>
#include <map>

#include "games/common/reel_tables.h"
#include "tests/game_scenes/t02_scene.h"

namespace gametest {
namespace {

// Each test opens the scene afresh in SetUp and then scripts its spins by queueing one Plan per
// spin, before that spin starts.
class SecondFrame : public T02Scene {
protected:
    void SetUp() override {
        T02Scene::SetUp();
        // A fatal assertion only leaves the base SetUp, not this one, so without this check open
        // would go on with a scene that failed to set up.
        if (HasFatalFailure()) return;
        open(true);
    }
};

TEST_F(SecondFrame, TheLandedWindowIsTheComposedOne) { expect_landings_on_composed_windows(); }

TEST_F(SecondFrame, ReelsStopEighteenFramesApartAfterTheirRunUp) {
    ScriptedCbox::plans.push_back(Plan().at(bonus_on({})));
    const Timing t = spin_timing();
    // Up to full speed in 25 frames from -190, then 60 + 18 x i frames.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(t.stop_begin[size_t(i)], 84 + 18 * i) << "reel " << i;
    // Only the order of the landings is held here, not their frames. The begin of the stops is
    // exact: reel 4 starts at 84 + 72 = 156.
    for (int i = 1; i < 5; ++i) EXPECT_GT(t.landed[size_t(i)], t.landed[size_t(i - 1)]);
}

TEST_F(SecondFrame, AnticipationAndLandingMarksFollowTheBonusReels) {
    // Each row gives the bonus reels, the extra wait per reel and the reels marked on landing.
    // Waits begin after the second bonus and grow by 120 per reel: bonuses on 0 and 1 hold reels
    // 2, 3 and 4 for 120, 240 and 360. A landing is marked only while three bonuses are still
    // possible: on {1, 4} reel 1 is marked, but reel 4 brings just the second with no reel left,
    // so it is not.
    expect_anticipation({
        {{0, 1}, {0, 0, 120, 240, 360}, {true, true, false, false, false}},
        {{0, 3}, {0, 0, 0, 0, 120}, {true, false, false, true, false}},
        {{3, 4}, {0, 0, 0, 0, 0}, {false, false, false, false, false}},
        {{1, 4}, {0, 0, 0, 0, 0}, {false, true, false, false, false}},
        {{0, 1, 4}, {0, 0, 120, 240, 360}, {true, true, false, false, true}},
        {{2}, {0, 0, 0, 0, 0}, {false, false, true, false, false}},
    });
}

TEST_F(SecondFrame, APreviewHoldsTheReelsAtTopSpeedUntilItEnds) {
    ScriptedCbox::plans.push_back(Plan().at(bonus_on({})).preview(1));
    spin();
    ASSERT_GT(run_until([] { return reelact() == GSEQ::REEL_SPIN; }, 5), 0);
    EXPECT_FALSE(def->P_BUTTONF->Button_stop->interactable) << "the preview keeps the stop button";
    // Far longer than the 84 frames after which reel 0 would otherwise begin to stop, so a
    // countdown that ran on under the preview would show.
    rt.run_frames(600);
    for (const REEL_STR& r : main->reelstr) {
        EXPECT_EQ(r.stat, 3);
        EXPECT_EQ(r.speed, 300.0f);
    }
    // The stop delay is still whole. Once the preview is cleared by hand below, reel 0 runs
    // through all 60 frames before it turns to state 4.
    EXPECT_EQ(main->reelstr[0].stopdly, 60);
    cbox->cbox.yegonum = 0;
    int f = run_until([&] { return main->reelstr[0].stat == 4; }, 100);
    EXPECT_EQ(f, 60);
}

TEST_F(SecondFrame, TheStopButtonStopsTheReelsLeftToRight) {
    ScriptedCbox::plans.push_back(Plan().at(bonus_on({})));
    spin();
    // The press waits for full speed; the run-up takes 25 frames, within the limit of 40.
    ASSERT_GT(run_until([&] { return main->reelstr[0].speed >= 300; }, 40), 0);
    press("Canvas/UI_DOWN/BUTTON/Button_stop");
    ASSERT_TRUE(pub_static::playstr.faststopsw);
    rt.run_frame();
    EXPECT_EQ(main->reelstr[0].stat, 4) << "reel 0 stops at once";
    // One frame after the press the last reel still spins at state 3, so the fast stop keeps the
    // reels' order instead of halting them together.
    EXPECT_EQ(main->reelstr[4].stat, 3);
    ASSERT_GT(run_until([] { return reelact() != GSEQ::REEL_SPIN; }, 60), 0) << "well before 84 frames";
}

TEST_F(SecondFrame, AReelTheEventCoversWholeLandsWithoutItsStopSound) {
    ScriptedCbox::plans.push_back(Plan().at(bonus_on({})).win(100).event(2).reels({2}));
    // The play count runs on over the spins of a test, so each check compares the difference from
    // a count taken just before its spin.
    const int before = plays("03reelstop_snd");
    play_spin();
    EXPECT_EQ(plays("03reelstop_snd") - before, 4);
    // The tall wild over reel 2: frames 2, 3 and 4 from the top down.
    for (int r = 0; r < 3; ++r) EXPECT_EQ(last_record()["final"][2][size_t(r)], games::R_0W);
    // Cells 0 and 1 of reel 2 are covered but cell 2 is not, so the reel counts as uncovered and
    // all five reels sound.
    ScriptedCbox::plans.push_back(Plan().at(bonus_on({})).win(100).event(1).cells({{2, 0}, {2, 1}}));
    const int mid = plays("03reelstop_snd");
    play_spin();
    EXPECT_EQ(plays("03reelstop_snd") - mid, 5) << "a reel with an uncovered cell sounds";
}

TEST_F(SecondFrame, StatePathsOfPaidSpins) {
    struct Case {
        const char* what;
        Plan plan;
        std::vector<int> path;
    };
    // A line win alone takes the same path as no win. An extra win adds state 7 between 4 and 8,
    // and an event adds state 14 between 3 and 4.
    const std::vector<Case> cases{
        {"no win", Plan(), {16, 1, 3, 4, 8, 0}},
        {"a line win", Plan().win(50), {16, 1, 3, 4, 8, 0}},
        {"an extra win", Plan().win(50, 20), {16, 1, 3, 4, 7, 8, 0}},
        {"an event", Plan().win(50).event(1).cells({{0, 0}, {1, 1}, {2, 2}}), {16, 1, 3, 14, 4, 8, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<int> path = state_path_of(c.plan);
        EXPECT_EQ(path, c.path);
        EXPECT_EQ(pub_static::playstr.game_msg_kind, 3) << "GAME OVER";
        EXPECT_EQ(last_record()["line_win"], c.plan.line_win);
        EXPECT_EQ(last_record()["extra_win"], c.plan.extra_win);
    }
}

TEST_F(SecondFrame, AFreeSpinAwardRunsItsSpinsAndShowsTheTotal) {
    ScriptedCbox::plans.push_back(Plan().award(3));
    // The award gives seven free spins, so seven plans follow it, winning 10 to 70, with the
    // covered reel going 0 to 4 and then 0, 1.
    for (int k = 0; k < 7; ++k) ScriptedCbox::plans.push_back(Plan().win(10 * (k + 1)).event(2).reels({k % 5}));
    spin();
    // The path starts with the state right after the press, because the loop adds a state only
    // when it changes.
    std::vector<int> path{reelact()};
    int free_spins = 0;
    for (int f = 0; f < 20000; ++f) {
        rt.run_frame();
        if (path.empty() || path.back() != reelact()) {
            path.push_back(reelact());
            if (reelact() == GSEQ::REEL_PUSH && pub_static::playstr.freespinsw) ++free_spins;
        }
        // Ready also comes up between the free spins, so it ends the loop only with the free-spin
        // flag off and a path too long to be just the awarding spin.
        if (reelact() == GSEQ::REEL_READY && !pub_static::playstr.freespinsw && path.size() > 12) break;
    }
    EXPECT_EQ(free_spins, 7);
    // The awarding spin goes through 10 and 11 before ready. The free spin after it starts at
    // state 1, without the 16 of a paid spin.
    const std::vector<int> head{16, 1, 3, 4, 8, 10, 11, 0, 1, 3, 14, 4, 8, 0};
    // Guards the iterator ranges below, for the shorter tail as well.
    ASSERT_GE(path.size(), head.size());
    EXPECT_EQ(std::vector<int>(path.begin(), path.begin() + long(head.size())), head);
    // After the last free spin state 12 leads into a second pass through 8, then ready.
    const std::vector<int> tail{14, 4, 8, 12, 8, 0};
    EXPECT_EQ(std::vector<int>(path.end() - long(tail.size()), path.end()), tail);
    EXPECT_EQ(pub_static::freestr.su, 0);
    EXPECT_FALSE(pub_static::playstr.freespinsw);
    // The total, 10 + 20 + ... + 70, became one result.
    EXPECT_EQ(pub_static::playstr.jumsu, 280);
    // One record for the awarding spin and seven for the free ones; the indexing below relies on
    // that count.
    ASSERT_EQ(main->spin_records().size(), 8u);
    EXPECT_EQ(main->spin_records()[0]["free_awarded"], 7);
    EXPECT_EQ(main->spin_records()[7]["spin"], "free");
    EXPECT_EQ(main->spin_records()[7]["free_left"], 0);
    EXPECT_TRUE(main->FRAME_OBJECT[0]->active_self()) << "the normal frame is back";
}

TEST_F(SecondFrame, TheJackpotPauseReturnsToReadyAfterFourSeconds) {
    ScriptedCbox::plans.push_back(Plan().win(50));
    spin();
    ASSERT_GT(run_until([] { return reelact() == GSEQ::REEL_RESULT; }, 600), 0);
    // The flag goes up once the spin has reached its result, and the pause must clear it by itself
    // before the game is ready again.
    pub_static::playstr.jackpot_game_sw = true;
    ASSERT_GT(run_until([] { return reelact() == GSEQ::REEL_JACKPOT_EVENT; }, 600), 0);
    // 240 frames are four seconds at 60 frames a second.
    EXPECT_EQ(run_until([] { return reelact() == GSEQ::REEL_READY; }, 400), 240);
    EXPECT_FALSE(pub_static::playstr.jackpot_game_sw);
    EXPECT_EQ(pub_static::playstr.game_msg_kind, 3);
    EXPECT_TRUE(def->P_BUTTONF->Button_spin->interactable);
}

TEST_F(SecondFrame, ThePreviewCommunityStatesEndAsANormalResult) {
    for (int state : {int(GSEQ::REEL_PREVIEW_COMMUNITY_EVENT), int(GSEQ::REEL_PREVIEW_MOVE_CREDIT)}) {
        pub_static::playstr.reelact = state;
        // The state is forced from outside, so its delay counter is zeroed too; otherwise it would
        // start from whatever the state before had left.
        pub_static::playstr.dly = 0;
        EXPECT_GT(run_until([] { return reelact() == GSEQ::REEL_READY; }, 200), 0) << "state " << state;
    }
}

TEST_F(SecondFrame, LeavingInTestModeLoadsTheLobbyLoaderWithoutARequest) {
    engine::SceneRegistry::instance().add_builder("To_lobby", [](engine::Scene& s) { s.create("LOADER"); });
    press("Canvas/UI_DOWN/BUTTON/Button_home");
    const uint32_t sent = ClientSession::mCurrentPacketNumber();
    rt.run_frame();  // the game scene is gone after this frame
    EXPECT_EQ(ClientSession::mCurrentPacketNumber(), sent) << "no request in test mode";
    EXPECT_TRUE(engine::same_scene_name(engine::scenes().current_name(), "To_lobby"));
    engine::SceneRegistry::instance().remove("To_lobby");
}

}  // namespace
}  // namespace gametest
