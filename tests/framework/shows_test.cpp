// The extra-win coins and the big-win show.
#include "tests/framework/result_scene.h"

namespace fwtest {
namespace {

using Shows = ResultScene;

TEST_F(Shows, ExtraWinSplitsByDecimalPlace) {
    struct Case {
        int addjumsu, level;
        std::array<int, 5> coins;  // coin text per reel, 0 for none
    };
    // The split works on the amount per level. 123456 at level 2 is 61728 per level, whose digits
    // from the units up are 8, 2, 7, 1 and 6; times the level they give 16, 40, 1400, 2000 and
    // 120000. What the division leaves over goes to the first coin: 7 at level 2 is 3 x 2 + 1 = 7,
    // and 1 at level 2 still gets a coin of 1.
    for (const Case& c : {Case{1234, 1, {4, 30, 200, 1000, 0}}, Case{2345, 1, {5, 40, 300, 2000, 0}},
                          Case{7, 1, {7, 0, 0, 0, 0}}, Case{10000, 1, {0, 0, 0, 0, 10000}},
                          Case{250, 5, {0, 250, 0, 0, 0}}, Case{123456, 2, {16, 40, 1400, 2000, 120000}},
                          Case{7, 2, {7, 0, 0, 0, 0}}, Case{1, 2, {1, 0, 0, 0, 0}}, Case{0, 3, {0, 0, 0, 0, 0}}}) {
        SCOPED_TRACE(testing::Message() << c.addjumsu << " at level " << c.level);
        pub_static::playstr.addjumsu = c.addjumsu;
        pub_static::playstr.gamelevel = c.level;
        extra->ExtraWinReset();
        int coins = 0;
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(extra->ExtraStr.possible_sw[size_t(i)], c.coins[size_t(i)] != 0) << "reel " << i;
            if (c.coins[size_t(i)] == 0) continue;
            ++coins;
            EXPECT_EQ(extra->extra_coin_jum_txt[size_t(i)]->text(), std::to_string(c.coins[size_t(i)]));
            // The delay follows the coin's place among those present, not its reel. 250 at level 5
            // has a single coin on reel 1, and it waits 30 frames, not 60.
            EXPECT_EQ(extra->ExtraStr.coin_dly[size_t(i)], 30 * coins);
        }
    }
}

// The extra-win state run to its end: its frames and the frame on which each
// coin landed.
struct ExtraRun {
    int frames = 0;
    std::vector<int> landed;
};

TEST_F(Shows, ExtraWinCoinsLandInOrderAndThePanelShowsWhatIsPaid) {
    struct Case {
        int addjumsu, level;
        size_t coins;
    };
    // The coin counts follow the same split: 37 at level 2 is 18 per level, giving 17 (8 x 2 plus
    // the odd 1) and 20, so two coins.
    for (const Case& c : {Case{7, 1, 1}, Case{1234, 1, 4}, Case{37, 2, 2}, Case{1, 3, 1}}) {
        SCOPED_TRACE(testing::Message() << c.addjumsu << " at level " << c.level);
        pub_static::playstr.addjumsu = c.addjumsu;
        pub_static::playstr.gamelevel = c.level;
        extra->ExtraWinReset();
        extra->ExtraWinStartSet();
        ExtraRun run;
        std::string last = extra->extra_txt->text();
        while (run.frames < 2000) {
            ++run.frames;
            const bool done = extra->ExtraWinPlay();
            // Each coin adds a non-zero amount to the panel, so a change of its text marks a
            // landing. The text is read before the runtime's frame to credit the landing to the
            // right call.
            if (extra->extra_txt->text() != last) {
                last = extra->extra_txt->text();
                run.landed.push_back(run.frames);
            }
            rt.run_frame();
            if (done) break;
        }
        ASSERT_EQ(run.landed.size(), c.coins);
        EXPECT_EQ(extra->extra_txt->text(), std::to_string(c.addjumsu)) << "the panel shows the whole extra win";
        EXPECT_TRUE(extra->EXTRA_MONEY_OBJ->active_self());
        EXPECT_EQ(run.frames, run.landed.back() + 59) << "the 60th frame without a coin, the landing one included";
        // Strictly rising frames mean that no two coins land together, which the landing count
        // above relies on.
        for (size_t k = 1; k < run.landed.size(); ++k) EXPECT_GT(run.landed[k], run.landed[k - 1]);
        // A coin appears on frame 1, finishes its 30-frame clip, waits 30
        // frames and then flies.
        EXPECT_GT(run.landed.front(), 60);
        for (int i = 0; i < 5; ++i) EXPECT_FALSE(extra->extra_coin_obj[size_t(i)]->active_self());
        // The panel is still up after the run and has to be hidden before the next row starts.
        extra->ExtraWinTextSetActive(false);
    }
}

TEST_F(Shows, BigWinTierByWinPerLevel) {
    struct Case {
        int winmoney, tier;
    };
    pub_static::playstr.gamebet = 30;
    // The limits are 35, 100 and 300 times the bet: 1050, 3000 and 9000 at bet 30. Each is tested
    // at its own value and one below. 2099 / 2 is integer division and gives 1049, so a win split
    // over levels is rounded down before the comparison.
    for (const Case& c : {Case{0, 0}, Case{1049, 0}, Case{1050, 35}, Case{2999, 35}, Case{3000, 100},
                          Case{8999, 100}, Case{9000, 300}, Case{2099 / 2, 0}}) {
        SCOPED_TRACE(c.winmoney);
        EXPECT_EQ(P_bigwin::Tier(c.winmoney, 30), c.tier);
        // The skip state must be true beforehand; only then does a false after BigWinReset prove
        // that the show took hold of the result.
        bigwin->SetBigWinSkipStat(true);
        bigwin->BigWinReset(c.winmoney);
        EXPECT_EQ(bigwin->GetBigWinStatus(), c.tier != 0);
        EXPECT_EQ(bigwin->GetBigWinSkipStat(), c.tier == 0) << "a show holds the result";
        if (c.tier) {
            EXPECT_EQ(bigwin->bigwinstr.kind, c.tier);
        }
        bigwin->BigWinActionStop();
        // GetBigWinEndSw stays true while a banner is leaving, so the frames are run until it has
        // gone and cannot reach into the next row.
        for (int f = 0; f < 200 && bigwin->GetBigWinEndSw(); ++f) rt.run_frame();
        EXPECT_FALSE(bigwin->GetBigWinEndSw());
    }
    EXPECT_EQ(P_bigwin::Tier(5000, 0), 0) << "no bet, no show";
}

// Frames from the start of a show until it lets the result go on.
int frames_to_skip(P_bigwin& bw, engine::Runtime& rt) {
    int frames = 0;
    while (!bw.GetBigWinSkipStat() && frames < 2000) {
        rt.run_frame();
        ++frames;
    }
    return frames;
}

TEST_F(Shows, BigWinChainWaitsForEachEntryClip) {
    pub_static::playstr.gamebet = 30;
    struct Case {
        int winmoney;
        int seq;
        int frames;  // each entry clip is 2 s (120 frames) in the scene
    };
    // A higher tier plays the lower banners first, at about 121 frames per entry clip: one clip
    // for 1050, two for 3000 and three for 9000.
    for (const Case& c : {Case{1050, 1, 121}, Case{3000, 3, 242}, Case{9000, 5, 363}}) {
        SCOPED_TRACE(c.winmoney);
        bigwin->SetBigWinSkipStat(true);
        bigwin->BigWinReset(c.winmoney);
        EXPECT_NEAR(frames_to_skip(*bigwin, rt), c.frames, 2);
        EXPECT_EQ(bigwin->bigwinstr.seq, c.seq);
        rt.run_frame();
        // The idle steps are 1, 3 and 5, so integer division by 2 gives the index 0, 1 or 2 into
        // the banners listed below in rising order.
        const int banner = c.seq / 2;
        engine::Animation* shown[3] = {bigwin->BIGWIN_ANI.get(), bigwin->SUPERWIN_ANI.get(), bigwin->MEGAWIN_ANI.get()};
        for (int b = 0; b < 3; ++b)
            EXPECT_EQ(shown[b]->object().active_self(), b == banner) << "banner " << b << ": the ones before have left";
        EXPECT_EQ(shown[banner]->current(),
                  (std::array<const char*, 3>{"bigwin_idle_ani", "superwin_idle_ani", "megawin_idle_ani"}[size_t(banner)]));

        bigwin->BigWinActionStop();
        // Stopping has two stages: the status drops at once, while the end switch stays on until
        // the leaving clip is over and the banner has been switched off.
        EXPECT_TRUE(bigwin->GetBigWinEndSw());
        EXPECT_FALSE(bigwin->GetBigWinStatus());
        EXPECT_TRUE(bigwin->bigwin_react_snd->is_playing());
        int frames = 0;
        while (bigwin->GetBigWinEndSw() && frames < 500) {
            rt.run_frame();
            ++frames;
        }
        EXPECT_NEAR(frames, 62, 2) << "closed just after 1 s";
        EXPECT_FALSE(shown[banner]->object().active_self());
    }
}

TEST_F(Shows, BigWinImpactShakesAndFlashes) {
    pub_static::playstr.gamebet = 30;
    bigwin->SetBigWinSkipStat(true);
    bigwin->BigWinReset(1050);
    int frames = 0;
    while (!def->PB_CAM->shake_cam[1].act_sw && frames < 120) {
        rt.run_frame();
        ++frames;
    }
    // Half a second is 30 frames at 60 per second, plus one for the start. The loop also ends at
    // 120 frames, which would fail this check.
    EXPECT_NEAR(frames, 31, 2) << "the entry clip's impact at 0.5 s";
    EXPECT_TRUE(def->PB_CAM->shake_cam[2].act_sw);
    EXPECT_TRUE(def->PB_CAM->fade_act_sw);
    EXPECT_TRUE(bigwin->bigwin_react_snd->is_playing());
}

TEST_F(Shows, BigWinStopWithoutAShowDoesNothing) {
    // No BigWinReset has run in this test, so a stop must neither open the leaving stage nor play
    // the closing sound.
    bigwin->BigWinActionStop();
    EXPECT_FALSE(bigwin->GetBigWinEndSw());
    EXPECT_EQ(bigwin->bigwin_react_snd->play_count(), 0);
}

TEST_F(Shows, BannerWhoseLeavingClipNeverSwitchesItOffIsClosedAfterItsLength) {
    pub_static::playstr.gamebet = 30;
    // The big banner's leaving clip loops and never switches its animation off.
    auto looping = std::make_shared<engine::AnimationClip>();
    // The name has to be that of the clip the banner plays on leaving, or the show would not pick
    // this one up.
    looping->name = "bigwin_gone_ani";
    // The length differs from the 1 s of the scene's own clip, so 91 frames instead of about 62
    // show that the closing time is taken from the clip.
    looping->length = 1.5f;
    looping->loop = true;
    bigwin->BIGWIN_ANI->add_clip(looping);
    bigwin->SetBigWinSkipStat(true);
    bigwin->BigWinReset(1050);
    frames_to_skip(*bigwin, rt);
    bigwin->BigWinActionStop();
    int frames = 0;
    while (bigwin->GetBigWinEndSw() && frames < 1000) {
        rt.run_frame();
        ++frames;
    }
    EXPECT_NEAR(frames, 91, 2) << "closed after the clip's 1.5 s";
    EXPECT_FALSE(bigwin->BIGWIN_ANI->object().active_self());
}

TEST_F(Shows, BigWinDuringTheResultCountsTheWholeWinOnceTheBannerIdles) {
    lines[0] = {5, 9, 1500};
    spin(1500 * 2, 0, 2, 10);  // 1500 per level: a big win at bet 30
    pub_static::playstr.prize = 0;
    EXPECT_TRUE(bigwin->GetBigWinStatus());
    const int frames = run_result();
    // The entry clip holds the result for about 121 frames and the opening wait adds 30; the rest
    // is the count itself.
    EXPECT_GT(frames, 240);
    // 1500 x level 2 x line bet 10 = 30000, so holding the result back loses nothing of the win.
    EXPECT_EQ(pub_static::playstr.prize, 30000u);
    // The result can end while the banner is still idling; it takes this call to send the banner
    // away.
    bigwin->BigWinActionStop();
    EXPECT_TRUE(bigwin->GetBigWinEndSw());
}

}  // namespace
}  // namespace fwtest
