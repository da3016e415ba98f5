// The community bomb and fishing events, started the way the network loop
// starts them from a community-event record (type, amount), run by the module
// frame until they end.
#include <limits>

#include "framework/count_pace.h"
#include "tests/framework/result_scene.h"

namespace fwtest {
namespace {

// Plays community events inside an open game scene and checks what they pay, how they freeze the
// game and how fast they count. A test raises the switch with start_event, and the module frame
// then drives the event until it clears that switch. The running count (winjumsu) and the prize
// are shared state that tests sample between frames, so a count step is seen as the growth of
// winjumsu over one frame. The pace rule for drawn steps is also tested alone, without a scene.
class Community : public ResultScene {
protected:
    // What the network loop does with a community-event record of type t.
    void start_event(int type, int amount) {
        pub_static::playstr.community_game_sw = true;
        // The tens digit is the kind (1 bomb, 2 fishing) and the units digit the sub-type: 25
        // becomes kind 2, sub-type 5.
        cmnt->ResetCommunityGame(type / 10, static_cast<uint16_t>(type % 10));
        cmnt->SetCommunityJumsu(amount);
    }
    // Frames until the module frame cleared the switch; -1 past the limit.
    int run_event(int limit = 20000) {
        // Frames are numbered from 1, so a result of 1 means the very first frame ended the event.
        // Failure is -1, which is why callers assert a result above 0.
        for (int f = 1; f <= limit; ++f) {
            rt.run_frame();
            if (!pub_static::playstr.community_game_sw) return f;
        }
        return -1;
    }
    engine::GameObject& root() { return *engine::find(bare_main::kRootName); }
};

TEST_F(Community, EveryBombAndFishingEventEndsAndPaysExactlyItsAmount) {
    struct Case {
        int type, amount;
        int fish;  // fishing: the fish shown (-1 none)
    };
    std::vector<Case> cases;
    // Bomb types 10 to 19: even sub-types pay nothing, odd ones pay 1500.
    for (int sub = 0; sub <= 9; ++sub) cases.push_back({10 + sub, sub % 2 ? 1500 : 0, -1});
    // The amounts sit on both sides of the limits between fish: 2500 still shows fish 0 and 3000
    // fish 1, 69995 fish 3 and 70000 fish 4. An amount of 0 shows none.
    for (auto [amount, fish] : std::vector<std::pair<int, int>>{
             {0, -1}, {500, 0}, {2500, 0}, {3000, 1}, {9995, 1}, {10000, 2}, {30000, 3}, {69995, 3}, {70000, 4}, {200000, 4}})
        cases.push_back({25, amount, fish});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " amount " << c.amount);
        // A prize that is not zero shows that the amount is added to it rather than written over
        // it.
        pub_static::playstr.prize = 777;
        start_event(c.type, c.amount);
        if (c.type / 10 == 2) {
            // The fish must have been picked by the end of the first frame; it is looked at here,
            // before the event runs on to its end.
            rt.run_frame();
            EXPECT_EQ(cmnt->CmntStr.fish_kind, c.fish);
            EXPECT_EQ(cmnt->fish_spt->object().active_self(), c.fish >= 0);
            if (c.fish >= 0) {
                EXPECT_EQ(cmnt->fish_spt->sprite->name, "fish_" + std::to_string(c.fish) + "(Clone)");
            }
        }
        ASSERT_GT(run_event(), 0);
        EXPECT_EQ(pub_static::playstr.prize, 777u + uint64_t(c.amount));
        EXPECT_EQ(cmnt->CmntStr.winjumsu, 0);
        EXPECT_FALSE(cmnt->COMMUNITY_GAME->active_self());
    }
}

TEST_F(Community, TheGameFreezesDuringTheEventAndResumesWhereItStood) {
    PLAY_STR& ps = pub_static::playstr;
    // Switched on so that both its loss during the event and its return afterwards can be seen.
    engine::scenes().current()->fog.enabled = true;
    ps.reelact = 3;
    ps.dly = 17;
    ps.winjum = 40;
    ps.jumsu = 90;
    ps.credit = 5000;
    ps.prize = 100;
    ps.skipsw = true;
    ps.tm_time_1 = 12;
    // A full copy taken before the start; the play fields set above are compared with it once the
    // event is over.
    const PLAY_STR before = ps;

    start_event(21, 2500);
    rt.run_frame();
    EXPECT_EQ(root().transform().local_scale(), engine::Vec3::zero());
    // Scaled time stands still, yet the event has to reach its end, so its progress must come from
    // module frames.
    EXPECT_EQ(rt.clock().time_scale(), 0.0f);
    EXPECT_TRUE(rt.listener().paused());
    EXPECT_FALSE(engine::scenes().current()->fog.enabled);
    EXPECT_TRUE(cmnt->COMMUNITY_GAME->active_self());
    EXPECT_EQ(cmnt->cmnt_credit_txt->text(), "5000");
    EXPECT_EQ(cmnt->cmnt_prize_txt->text(), "100");
    for (int f = 0; f < 130; ++f) rt.run_frame();
    EXPECT_TRUE(cmnt->cmnt_snd[PUB_Com_game::DANGER]->is_playing()) << "event sounds ignore the paused listener";

    ASSERT_GT(run_event(), 0);
    EXPECT_EQ(root().transform().local_scale(), engine::Vec3::one());
    EXPECT_EQ(rt.clock().time_scale(), 1.0f);
    EXPECT_FALSE(rt.listener().paused());
    EXPECT_TRUE(engine::scenes().current()->fog.enabled) << "the scene's fog comes back";
    EXPECT_EQ(ps.prize, 2600u);
    EXPECT_EQ(cmnt->cmnt_prize_txt->text(), "2600");
    EXPECT_EQ(ps.reelact, before.reelact);
    EXPECT_EQ(ps.dly, before.dly);
    EXPECT_EQ(ps.winjum, before.winjum);
    EXPECT_EQ(ps.jumsu, before.jumsu);
    EXPECT_EQ(ps.credit, before.credit);
    EXPECT_EQ(ps.skipsw, before.skipsw);
    EXPECT_EQ(ps.tm_time_1, 0.0f) << "the feature time restarts";
}

TEST_F(Community, AnEventArrivingDuringAnotherRestartsAndKeepsTheOriginalFog) {
    engine::scenes().current()->fog.enabled = true;
    pub_static::playstr.prize = 0;
    start_event(25, 20000);
    int frames = 0;
    // Stops part way through the count, with most of the 20000 still unpaid. The frame limit ends
    // the loop if the count stalls.
    while (cmnt->CmntStr.winjumsu < 5000 && frames < 20000) {
        rt.run_frame();
        ++frames;
    }
    ASSERT_GE(cmnt->CmntStr.winjumsu, 5000);
    start_event(10, 1000);
    EXPECT_EQ(cmnt->CmntStr.seq, CMNT_SEQ::READY);
    // Read before any further frame, so the payment must happen within the restart itself.
    EXPECT_EQ(pub_static::playstr.prize, 20000u) << "the rest of the first amount is paid at once";
    ASSERT_GT(run_event(), 0);
    EXPECT_EQ(pub_static::playstr.prize, 20000u + 1000) << "then the new amount is counted";
    // The fog was already off when the second event began. Saving its state again at that point
    // would have left it off for good.
    EXPECT_TRUE(engine::scenes().current()->fog.enabled);
}

// The count keeps its rule's pace while that ends within a minute (10,000
// takes 3,400 frames at it); a larger amount is spread over what is left of
// the minute, and every count pays exactly its amount.
TEST_F(Community, EveryCountUpEndsWithinAMinuteWithExactlyItsAmount) {
    struct Case {
        int amount;
        int frames;  // of the count; 0: at most a minute
    } cases[] = {{1003, 1002}, {10000, 3400}, {99995, 0}, {123'456'789, 0}, {std::numeric_limits<int32_t>::max(), 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        pub_static::playstr.prize = 0;
        start_event(21, c.amount);
        int counting = 0;
        // A frame counts only if winjumsu grew in it, so pauses and the return to 0 at the end are
        // left out. For 10000 that is 1000 steps of 1, 1000 of 2 up to 3000, and 7000 / 5 = 1400
        // of 5, together 3400.
        for (int f = 0; f < 20000 && pub_static::playstr.community_game_sw; ++f) {
            const int32_t before = cmnt->CmntStr.winjumsu;
            rt.run_frame();
            if (cmnt->CmntStr.winjumsu > before) ++counting;
        }
        EXPECT_FALSE(pub_static::playstr.community_game_sw);
        if (c.frames > 0) {
            EXPECT_EQ(counting, c.frames);
        } else {
            // One minute at 60 frames a second.
            EXPECT_LE(counting, 3600);
        }
        EXPECT_EQ(pub_static::playstr.prize, uint64_t(c.amount));
    }
}

// A count whose rule's step is drawn (a cash board: 5 to 45 every 30 frames)
// ends within its 120 steps and lands on its amount.
TEST(CountPace, ADrawnStepCountEndsWithinTheMinute) {
    for (int64_t amount : {int64_t{300}, int64_t{99'995}, int64_t{std::numeric_limits<int32_t>::max()}}) {
        for (int64_t draw : {5, 25, 45}) {
            int64_t counted = 0;
            int64_t steps = 0;
            // One step falls on every 30th frame, so this is the number of steps that fit into the
            // minute.
            const int64_t in_minute = count_pace::kFrames / 30;
            // Ten times the allowed steps: a count that is too slow fails the checks below instead
            // of looping forever.
            while (counted < amount && steps < 10 * in_minute) {
                // 45 is the largest possible draw. The amount still owed and the steps still left
                // let the function enlarge a step: 120 steps of 45 reach only 5400, far short of
                // 99'995.
                counted += count_pace::step(draw, 45, amount - counted, in_minute - steps);
                ++steps;
            }
            EXPECT_EQ(counted, amount) << amount << " by " << draw;
            EXPECT_LE(steps, in_minute) << amount << " by " << draw;
            if (amount == 300) {
                // Rounded-up division: 300 by 45 is 344 / 45 = 7 steps, six of 45 and a last one
                // of 30.
                EXPECT_EQ(steps, (amount + draw - 1) / draw) << "the rule's pace is kept";
            }
        }
    }
}

TEST_F(Community, AnUnknownKindEndsAtOnce) {
    engine::scenes().current()->fog.enabled = true;
    pub_static::playstr.prize = 5;
    start_event(35, 1000);
    // Captured only after the start, so the message has to come from the frame that ends the
    // event.
    engine::LogCapture log;
    EXPECT_EQ(run_event(), 1);
    EXPECT_TRUE(log.contains("community event: kind 3"));
    EXPECT_EQ(pub_static::playstr.prize, 5u);
    EXPECT_TRUE(engine::scenes().current()->fog.enabled);
    EXPECT_EQ(rt.clock().time_scale(), 1.0f);
}

TEST_F(Community, BombMissFireCountsDownAndTouchesNothing) {
    pub_static::playstr.prize = 50;
    start_event(10, 0);
    bool countdown = false;
    bool miss = false;
    std::string first_count;
    for (int f = 0; f < 20000 && pub_static::playstr.community_game_sw; ++f) {
        rt.run_frame();
        // Keeps the first text shown in this phase only, as the countdown changes it from then on.
        if (cmnt->CmntStr.seq == CMNT_SEQ::ACT2 && cmnt->cmnt_countdown_txt->object().active_self() && first_count.empty())
            first_count = cmnt->cmnt_countdown_txt->text();
        countdown = countdown || cmnt->CmntStr.seq == CMNT_SEQ::ACT2;
        // Latched, because the text need not still be there when the event is over.
        miss = miss || cmnt->cmnt_text_txt->text() == "MISS FIRE";
    }
    EXPECT_FALSE(pub_static::playstr.community_game_sw);
    EXPECT_TRUE(countdown);
    EXPECT_TRUE(miss);
    EXPECT_EQ(first_count, "05:99") << "sub-type 0 counts down from 5 seconds";
    EXPECT_EQ(cmnt->bomb_spt[size_t(cmnt->CmntStr.current_bomb_idx)]->sprite->name, "bomb_00(Clone)");
    EXPECT_EQ(pub_static::playstr.prize, 50u);
}

TEST_F(Community, CountUpSteps) {
    struct Case {
        int counted, step;
    };
    // The step follows from what has been counted so far, not from the total. Each pair of cases
    // straddles a limit: 999 still steps by 1, 1000 by 2.
    for (const Case& c : {Case{0, 1}, Case{999, 1}, Case{1000, 2}, Case{2999, 2}, Case{3000, 5}, Case{9999, 5},
                          Case{10000, 11}, Case{29999, 11}, Case{30000, 21}})
        EXPECT_EQ(PUB_Com_game::CountStep(c.counted), c.step) << c.counted;

    // 0 to 1003: a thousand steps of 1, one of 2, and the remainder 1.
    pub_static::playstr.prize = 0;
    start_event(20, 1003);
    std::vector<int> steps;
    int last = 0;
    for (int f = 0; f < 20000 && pub_static::playstr.community_game_sw; ++f) {
        rt.run_frame();
        if (cmnt->CmntStr.winjumsu > last) {
            steps.push_back(cmnt->CmntStr.winjumsu - last);
            last = cmnt->CmntStr.winjumsu;
        }
    }
    ASSERT_EQ(steps.size(), 1002u);
    // Index 999 is the thousandth step, from 999 to 1000. The next goes to 1002, and the last is
    // cut from 2 to the 1 still owed.
    EXPECT_EQ(steps[999], 1);
    EXPECT_EQ(steps[1000], 2);
    EXPECT_EQ(steps[1001], 1);
    EXPECT_EQ(pub_static::playstr.prize, 1003u);
}

}  // namespace
}  // namespace fwtest
