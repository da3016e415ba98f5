// Game t20 in its scene, test mode and strict mode: each bonus game enters
// on its frame, pays exactly its amount on its last frame only and hands the
// reels back; the one-creature preview's timing and the reels it releases;
// the bubble sound on the normal background only; the light back after a
// jackpot pause.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content.h"
#include "engine/engine.h"
#include "engine/testing.h"
#include "games/register_all.h"
#include "games/t20/t20_cbox.h"
#include "games/t20/t20_main.h"
#include "games/t20/t20_shows.h"
#include "session/enums.h"
#include "session/pub_static.h"
#include "tests/game_scenes/game_scene.h"

namespace {

using PinnedCbox = gametest::PinnedShow<t20_cbox>;

// The amount, the event kind and the preview of a spin are pinned through PinnedCbox's static
// members, so each test knows what its next spin brings.
class T20Game : public gametest::GameScene<t20_main, games::GameBuilder> {
protected:
    T20Game() : GameScene("T20_PirroDunve") {}
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(prepare(20));
        pub_static::GAME_BUNDLE_MODE = false;
        pub_static::playstr.sound_sw = true;
        // Static members keep their values between tests, so both are cleared before the scene
        // opens.
        PinnedCbox::kind = 0;
        PinnedCbox::preview = 0;
        // Done before open_scene(), so that the scene creates the pinned builder under the game's
        // own name.
        engine::register_component<PinnedCbox>("t20_cbox");
        ASSERT_NO_FATAL_FAILURE(open_scene(100000000));
        event = dynamic_cast<t20_event1*>(main->G_DEF->EV1F.get());
        yego = dynamic_cast<t20_yego*>(main->G_DEF->YEGOF.get());
        bgact = dynamic_cast<t20_bgact*>(main->G_DEF->BGACTF.get());
        ASSERT_NE(event, nullptr);
        ASSERT_NE(yego, nullptr);
        ASSERT_NE(bgact, nullptr);
    }
    void TearDown() override {
        // Puts the real builder back under its name for the tests that follow.
        slot::register_all_classes();
        GameScene::TearDown();
    }
    static int plays(const char* sound) { return engine::find(sound)->get<engine::AudioSource>()->play_count(); }

    t20_event1* event = nullptr;
    t20_yego* yego = nullptr;
    t20_bgact* bgact = nullptr;
};

TEST_F(T20Game, EachBonusGameEntersOnItsFrameAndPaysItsAmountAtItsEnd) {
    struct Case {
        int kind;
        int amount;
    };
    const Case cases[] = {
        {T20EVENT::FISH_ESCAPE, 200},      {T20EVENT::FISH_ESCAPE, 203},      {T20EVENT::OLD_CHEST, 700},
        {T20EVENT::OLD_CHEST, 703},        {T20EVENT::GOLDEN_TREASURE, 1500}, {T20EVENT::GOLDEN_TREASURE, 1800},
        {T20EVENT::GOLDEN_TREASURE, 25000},
    };
    auto& ps = pub_static::playstr;
    // Level 2 makes the payment twice the amount, so a level that was not applied would be
    // noticed.
    ps.gamelevel = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " for " + std::to_string(c.amount));
        PinnedCbox::kind = c.kind;
        press_spin(c.amount);
        ASSERT_GT(run_until([] { return state() == GSEQ::REEL_WILD_EVENT; }, 3000), 0);
        ASSERT_EQ(cbox->cbox.event1kind, c.kind);
        int frames = 0, entered = -1, drum_spins = 0, fish = 0;
        int seq = event->EventStr.seq;
        while (state() == GSEQ::REEL_WILD_EVENT && frames < 40000) {
            // Checked before each frame, so nothing may be paid while the game goes on. The frame
            // that pays must also leave the state, which ends the loop before the next check.
            ASSERT_EQ(ps.jumsu + ps.addjumsu, 0) << "frame " << frames;
            rt.run_frame();
            ++frames;
            const int now = event->EventStr.seq;
            // The number of frames run when the ENTER step gives way to the next one.
            if (now != seq && seq == t20_event1::EV_SEQ::ENTER) entered = frames;
            // Each new entry into START is one spin of the drum; the frames spent in that step are
            // not counted.
            if (now != seq && now == t20_event1::EV_SEQ::START && c.kind == T20EVENT::GOLDEN_TREASURE) ++drum_spins;
            if (now != seq && now == t20_event1::EV_SEQ::ACT && c.kind == T20EVENT::FISH_ESCAPE) ++fish;
            seq = now;
        }
        ASSERT_EQ(state(), GSEQ::REEL_STOP) << "the game ended";
        // Kinds count from 1 and the table from 0.
        EXPECT_EQ(entered, t20_event1::kEnterEnd[c.kind - 1]) << "the entry's titles stop on the game";
        EXPECT_EQ(ps.jumsu, c.amount * 2);
        if (c.kind == T20EVENT::FISH_ESCAPE) {
            // At least one fish for each full 100: 203 / 100 = 2.
            EXPECT_GE(fish, c.amount / 100);
        }
        if (c.kind == T20EVENT::GOLDEN_TREASURE) {
            EXPECT_GE(drum_spins, 7);
            EXPECT_LE(drum_spins, 11);
            // The same split that the game shows: the prize on the drum and the extra beside it.
            const TreasurePrize p = treasure_prize(c.amount);
            EXPECT_EQ(event->EventStr.total_jumsu, p.prize);
            EXPECT_EQ(event->EventStr.bonusjum, p.extra);
        }
        EXPECT_FLOAT_EQ(event->REELFRAME_OBJ->transform().local_scale().x, 1) << "the reels are back";
        EXPECT_EQ(bgact->BgMove.ev_type, 0) << "the normal background is back";
        // The reels have to come to rest before the record is complete and the next case can spin.
        ASSERT_GT(run_until([] { return state() == GSEQ::REEL_READY; }, 3000), 0);
        const nlohmann::json& rec = main->spin_records().back();
        EXPECT_EQ(rec["show_win"], c.amount * 2) << "the game paid it";
        EXPECT_EQ(rec["line_win"], 0);
        EXPECT_EQ(rec["extra_win"], 0);
        EXPECT_TRUE(rec["lines"].empty()) << "the reels pay nothing";
    }
}

TEST_F(T20Game, TheOneCreaturePreviewHoldsAndReleasesTheReels) {
    PinnedCbox::preview = 1;
    press_spin(0);
    ASSERT_GT(run_until([] { return state() == GSEQ::REEL_SPIN; }, 100), 0);
    ASSERT_TRUE(yego->YegoStr.act_sw);
    const int fish_sound = plays("41yego_fish_group_snd");
    // One exact play: the preview is the first of this scene and has already started.
    EXPECT_EQ(fish_sound, 1);
    // The steps the preview passes and their frames.
    std::vector<std::pair<int, int>> steps{{yego->YegoStr.seq, 0}};
    // The limit on steps ends the loop if the preview keeps changing step without finishing.
    while (yego->YegoStr.act_sw && steps.size() < 10) {
        rt.run_frame();
        for (int i = 0; i < 5; ++i) ASSERT_NE(main->reelstr[size_t(i)].stat, 5) << "no reel lands while it runs";
        // A frame belongs to the step it ends in, so a new step is entered with 0 and raised to 1
        // at once.
        if (yego->YegoStr.seq != steps.back().first) steps.push_back({yego->YegoStr.seq, 0});
        ++steps.back().second;
    }
    ASSERT_EQ(steps.size(), 5u);
    EXPECT_EQ(steps[0].first, 0);
    EXPECT_EQ(steps[1], std::make_pair(1, t20_yego::kPause));
    EXPECT_EQ(steps[2], std::make_pair(int(games::GamePreview::YEGO_SEQ::EXTRA_WIN), t20_yego::kBack));
    EXPECT_EQ(steps[3], std::make_pair(int(games::GamePreview::YEGO_SEQ::FINISH), t20_yego::kRelease));
    // END is reached as the preview switches itself off, so its frames are not compared.
    EXPECT_EQ(steps[4].first, int(games::GamePreview::YEGO_SEQ::END));
    EXPECT_EQ(cbox->cbox.yegonum, 0);
    EXPECT_TRUE(games::shows::arrived(yego->REELFRAME_OBJ->transform().local_position(), yego->YegoStr.reelframe_org_pos));
    // Held at full speed, each reel now waits its own delay plus 4 x i.
    for (int i = 0; i < 5; ++i) {
        // The reel's own 60 + 18 x i and the added 4 x i make 60 + 22 x i; reel 4 waits 60 + 88 =
        // 148 frames.
        EXPECT_EQ(main->reelstr[size_t(i)].stopdly, 60 + 22 * i) << "reel " << i;
    }
    ASSERT_GT(run_until([] { return state() == GSEQ::REEL_READY; }, 3000), 0);
}

TEST_F(T20Game, BubblesComeOnTheNormalBackgroundOnly) {
    std::vector<int> gaps;
    int last = 0, before = plays("40bg_buble_snd");
    for (int f = 1; f <= 4000; ++f) {
        rt.run_frame();
        const int now = plays("40bg_buble_snd");
        if (now == before) continue;
        // The first entry runs from the start of the test and not from a bubble, so the range
        // check below begins at index 1.
        gaps.push_back(f - last);
        last = f;
        before = now;
    }
    // Makes sure there are enough gaps for the range check to mean something.
    ASSERT_GE(gaps.size(), 6u);
    for (size_t k = 1; k < gaps.size(); ++k) {
        EXPECT_GE(gaps[k], t20_bgact::kBubbleFrom);
        EXPECT_LE(gaps[k], t20_bgact::kBubbleTo);
    }
    bgact->EventBackGroundKindSet(true, 2);
    for (int f = 0; f < 1500; ++f) rt.run_frame();
    // `before` still holds the count after the last bubble on the normal background, so a single
    // new one would show.
    EXPECT_EQ(plays("40bg_buble_snd"), before) << "none on a bonus background";
    bgact->EventBackGroundKindSet(false, 2);
    ASSERT_TRUE(bgact->bg_light_cmp);
    // Leaving the bonus background has to bring the light's strength back as well.
    EXPECT_FLOAT_EQ(bgact->bg_light_cmp->intensity, 1.5f);
}

TEST_F(T20Game, TheJackpotPauseEndsWithTheLightOn) {
    press_spin(0);
    ASSERT_GT(run_until([] { return state() == GSEQ::REEL_RESULT; }, 3000), 0);
    // Set while the result is being shown, so that the round goes on into the jackpot state.
    pub_static::playstr.jackpot_game_sw = true;
    // Turned off by hand, so that the light found on at the end can only have come from the pause
    // ending.
    bgact->BgLightOnOff(false);
    ASSERT_GT(run_until([] { return state() == GSEQ::REEL_JACKPOT_EVENT; }, 3000), 0);
    EXPECT_FALSE(bgact->bg_light->active_self());
    // The short limit also checks that the pause hands over to the ready state within 100 frames.
    ASSERT_GT(run_until([] { return state() == GSEQ::REEL_READY; }, 100), 0);
    EXPECT_TRUE(bgact->bg_light->active_self());
}

}  // namespace
