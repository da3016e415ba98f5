// Game t17 in its scene, test mode and strict mode: the coin and safe shows
// pay their amount on their last frame only, the safe turns gold from 1000
// and never counts past the amount, and the free-spin reveal turns the
// mystery symbols once the box has landed and ends with the box home.
#include <gtest/gtest.h>

#include <string>

#include "engine/content.h"
#include "engine/engine.h"
#include "engine/testing.h"
#include "games/register_all.h"
#include "games/t17/t17_cbox.h"
#include "games/t17/t17_main.h"
#include "games/t17/t17_shows.h"
#include "session/enums.h"
#include "session/pub_static.h"
#include "tests/game_scenes/game_scene.h"

namespace {

// t17's builder with an event of a chosen kind, and no award, on every
// base-game spin with an amount (0: its own choice).
class PinnedCbox : public t17_cbox {
public:
    // Static, since the scene builds this component by its registered name and the test sets the
    // kind between spins.
    static inline int kind = 0;

protected:
    // Skipping the base step for a pinned kind keeps a free-spin award from being drawn into the
    // spin under test.
    void Cbox_BonusAndJumsuSet() override {
        if (kind == 0) t17_cbox::Cbox_BonusAndJumsuSet();
    }
    void CboxEventSet() override {
        t17_cbox::CboxEventSet();
        // Both parts are summed because the base call may already have moved the win into
        // bonusjum; testing GetJumsu alone would miss that spin.
        if (kind == 0 || cbox.freespin || pub_static::playstr.freespinsw || cbox.GetJumsu + cbox.bonusjum <= 0)
            return;
        // Without an event of its own the builder still has the win on the lines: 995 and 0 become
        // 0 and 995. With one, the split it made stands and just the kind is replaced.
        if (!cbox.event1sw) {
            cbox.bonusjum = cbox.GetJumsu;
            cbox.GetJumsu = 0;
        }
        cbox.event1sw = true;
        cbox.event1kind = kind;
    }
};

class T17Game : public gametest::GameScene<t17_main, games::GameBuilder> {
protected:
    T17Game() : GameScene("T17_HobrikVante") {}
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(prepare(17));
        pub_static::GAME_BUNDLE_MODE = false;
        pub_static::playstr.sound_sw = true;
        PinnedCbox::kind = 0;
        // Must come before open_scene(), which creates the builder registered under this name.
        engine::register_component<PinnedCbox>("t17_cbox");
        ASSERT_NO_FATAL_FAILURE(open_scene(100000000));
        event = dynamic_cast<t17_event1*>(main->G_DEF->EV1F.get());
        ASSERT_NE(event, nullptr);
    }
    void TearDown() override {
        // Registers the game's classes again, so that the pinned builder does not stay behind for
        // later tests.
        slot::register_all_classes();
        GameScene::TearDown();
    }
    // The number of plays so far, so a test compares it with a value taken earlier.
    int plays(const char* sound) { return engine::find(sound)->get<engine::AudioSource>()->play_count(); }

    t17_event1* event = nullptr;
};

TEST_F(T17Game, BothShowsPayTheirAmountOnTheirLastFrameOnly) {
    struct Case {
        int kind;
        int amount;
        bool gold;
    };
    // 995 and 1000 lie on either side of the point where the safe turns gold; the coin show has no
    // gold at all.
    const Case cases[] = {
        {T17EVENT::COIN, 100, false},
        {T17EVENT::SAFE, 995, false},
        {T17EVENT::SAFE, 1000, true},
        {T17EVENT::SAFE, 1630, true},
    };
    auto& ps = pub_static::playstr;
    ps.gamelevel = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " for " + std::to_string(c.amount));
        PinnedCbox::kind = c.kind;
        press_spin(c.amount);
        ASSERT_GT(run_until([] { return state() == GSEQ::REEL_WILD_EVENT; }, 2000), 0);
        ASSERT_EQ(cbox->cbox.event1kind, c.kind);
        bool gold = false;
        int frames = 0;
        while (state() == GSEQ::REEL_WILD_EVENT && frames < 20000) {
            // Tested before each frame and not after the last one, so the credit may appear on the
            // frame that leaves the event state and no sooner.
            ASSERT_EQ(ps.jumsu, 0) << "frame " << frames;
            // The type before the frame is kept to catch the one frame on which it goes from 0 to
            // 1.
            const int was = event->EventStr.ev2_safe_type;
            rt.run_frame();
            ++frames;
            ASSERT_LE(event->EventStr.ev_tot_jum, c.amount) << "the count never passes the amount";
            if (was == 0 && event->EventStr.ev2_safe_type == 1) {
                gold = true;
                // At that moment the count must have reached the turning point but not yet the
                // amount: for 1000, somewhere from ev2_up_point to 999.
                EXPECT_GE(event->EventStr.ev_tot_jum, event->EventStr.ev2_up_point);
                EXPECT_LT(event->EventStr.ev_tot_jum, c.amount) << "gold before the amount is reached";
            }
        }
        // Also fails when the loop ran into its cap of 20000 frames with the show still on.
        ASSERT_EQ(state(), GSEQ::REEL_STOP) << "the show ended";
        EXPECT_EQ(ps.jumsu, c.amount * 2);
        EXPECT_EQ(event->EventStr.ev_tot_jum, c.amount);
        EXPECT_EQ(gold, c.gold);
        // The record is read once the game is ready again, when the spin has been closed.
        ASSERT_GT(run_until([] { return state() == GSEQ::REEL_READY; }, 3000), 0);
        EXPECT_EQ(main->spin_records().back()["show_win"], c.amount * 2) << "the show paid it";
        EXPECT_EQ(main->spin_records().back()["line_win"], 0);
        EXPECT_EQ(main->spin_records().back()["extra_win"], 0);
        EXPECT_TRUE(main->spin_records().back()["lines"].empty()) << "the reels pay nothing";
    }
}

TEST_F(T17Game, TheRevealTurnsTheMysterySymbolsOnceTheBoxHasLanded) {
    auto& ps = pub_static::playstr;
    auto& fs = pub_static::freestr;
    // With the switch on the game goes from spin to spin by itself, which is why no button is
    // pressed in this test.
    ps.freespinsw = true;
    int reveals = 0, plain = 0;
    // Stops as soon as two reveals and one spin without a reveal have been seen, and gives up
    // after 40 spins.
    for (int spin = 0; spin < 40 && (reveals < 2 || plain < 1); ++spin) {
        // Refilled on each pass, so the feature cannot run out of spins while the test still looks
        // for cases.
        fs.su = 9;
        fs.big_point = 1;
        fs.jumsu = 0;
        ASSERT_GT(run_until([] { return state() == GSEQ::REEL_SPIN; }, 100), 0);
        // Taken while the reels spin, to be compared later with whether the reveal state was
        // really entered.
        const bool mystery = cbox->cbox.changeevsw;
        bool entered = false;
        const int sounds = plays("44ev_symbol_change_snd");
        for (int f = 0; f < 5000 && state() != GSEQ::REEL_STOP; ++f) {
            rt.run_frame();
            if (state() != GSEQ::REEL_CHANGE_EVENT) continue;
            entered = true;
            const int d = ps.dly;
            // The sound must play exactly once: no play up to frame kChange - 1, and from kChange
            // on one that is not repeated.
            EXPECT_EQ(plays("44ev_symbol_change_snd") - sounds, d >= t17_main::kChange ? 1 : 0) << "frame " << d;
            if (d == t17_main::kReveal - 1 || d == t17_main::kReveal) {
                // The drawn window keeps its mystery symbols until the reveal
                // writes the symbol they turn into.
                for (int i = 1; i < 5; ++i)
                    for (int r = 0; r < 3; ++r) {
                        const int shown = cbox->reelattr[i][r];
                        // reelattr is the window drawn and reeldim the one scored. A cell may
                        // differ on frame kReveal - 1, and then it must show R_QB; one frame later
                        // a difference fails the first check below.
                        if (shown != cbox->reeldim[i][r]) {
                            EXPECT_EQ(d, t17_main::kReveal - 1);
                            EXPECT_EQ(shown, games::R_QB);
                        }
                    }
            }
            if (d == t17_main::kReveal) {
                EXPECT_TRUE(event->EventStr.free_set_sw) << "the box stands on its cell";
            }
        }
        ASSERT_EQ(state(), GSEQ::REEL_STOP);
        // Works both ways: a reveal without mystery symbols fails just like mystery symbols
        // without a reveal.
        EXPECT_EQ(entered, mystery) << "a free spin without mystery symbols on reels 1-4 skips the reveal";
        if (mystery) {
            ++reveals;
            // This time reel 0 is included: after the reveal the whole drawn window must equal the
            // scored one.
            for (int i = 0; i < 5; ++i)
                for (int r = 0; r < 3; ++r) EXPECT_EQ(cbox->reelattr[i][r], cbox->reeldim[i][r]) << i << "," << r;
            engine::GameObject* box = event->ev_free_box_spt.get();
            ASSERT_NE(box, nullptr);
            EXPECT_TRUE(games::shows::arrived(box->transform().local_position(), event->EventStr.free_box_org_pos))
                << "the reveal ends with the box home";
        } else {
            ++plain;
        }
        ASSERT_GT(run_until([] { return state() == GSEQ::REEL_READY; }, 3000), 0);
        // The window the result shows is the one the lines were scored on.
        const nlohmann::json& rec = main->spin_records().back();
        // Compared for spins with and without a reveal, since the record must hold the symbols
        // after the change in both cases.
        for (int i = 0; i < 5; ++i)
            for (int r = 0; r < 3; ++r) EXPECT_EQ(rec["final"][size_t(i)][size_t(r)], cbox->reeldim[i][r]);
        // The pays of the single lines must add up to the recorded line win; with no lines both
        // are 0.
        int pays = 0;
        for (const auto& l : rec["lines"]) pays += l["pay"].get<int>();
        EXPECT_EQ(pays, rec["line_win"].get<int>());
    }
    // Fails if 40 spins did not bring both cases, so the checks above cannot pass by being
    // skipped.
    EXPECT_GE(reveals, 2);
    EXPECT_GE(plain, 1);
}

}  // namespace
