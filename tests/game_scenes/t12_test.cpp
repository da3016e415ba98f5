// Game t12 in its scene, test mode and strict mode: the card box's timing
// (a late box still ending its step), the free-spin box with one wild cell,
// the whale's eleven seconds, and a spin with an event holding the reels
// until its show ends, then releasing them one frame apart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/register_all.h"
#include "games/t12/t12_cbox.h"
#include "games/t12/t12_main.h"
#include "games/t12/t12_shows.h"
#include "session/enums.h"
#include "session/pub_static.h"
#include "tests/game_scenes/game_scene.h"

namespace {

// Plays the event shows of one slot game step by step and checks on which frame texts, wilds, the
// whale and the reels change. Three tests bypass the spin: mark() writes wild cells straight into
// the builder, and run_show() switches an event on and steps it beside the engine's frames, so its
// frame numbers count from the first step. The last test goes through the spin button and watches
// the builder's yegonum and each reel's stat. SetUp must open the scene before it can take event
// from main's definition.
class T12Game : public gametest::GameScene<t12_main, games::GameBuilder> {
protected:
    T12Game() : GameScene("T12_BavlowTrimbe") {}
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(prepare(1));
        pub_static::GAME_BUNDLE_MODE = false;
        pub_static::playstr.sound_sw = true;
        ASSERT_NO_FATAL_FAILURE(open_scene(100000000));
        event = dynamic_cast<t12_event1*>(main->G_DEF->EV1F.get());
        ASSERT_NE(event, nullptr);
    }
    // Marks the cells (reel, row) of a kind-1 or kind-3 event.
    void mark(std::initializer_list<std::pair<int, int>> cells) {
        // Clears the whole window first, so a second call in the same test starts from its own
        // cells and not from those of the show before.
        for (auto& reel : cbox->wild_str)
            for (auto& c : reel) c = WILD_STR{};
        for (auto [i, j] : cells) {
            cbox->wild_str[i][j].stat = true;
            cbox->wild_str[i][j].reelkind = games::R_0W;
        }
    }
    // Runs the show of `kind`; the frame each box text first appeared, and
    // the frames it took (fails after `limit`).
    int run_show(int kind, std::vector<std::pair<std::string, int>>* texts = nullptr, int limit = 5000) {
        cbox->cbox.event1sw = true;
        cbox->cbox.event1kind = kind;
        event->SetEvent();
        std::string last;
        for (int f = 1; f <= limit; ++f) {
            // The result is kept until the frame has run and the text has been sampled, so a text
            // that first appears on the closing step is still recorded.
            const bool done = event->EventAction();
            rt.run_frame();
            // A hidden text counts as empty and resets `last`, so the same words shown again after
            // a pause are listed a second time.
            const std::string now = event->ev_kind_txt->object().active_self() ? event->ev_kind_txt->text() : "";
            if (texts && !now.empty() && now != last) texts->push_back({now, f});
            last = now;
            if (done) return f;
        }
        // This failure does not stop the test by itself; the -1 makes the callers' frame checks
        // fail as well.
        ADD_FAILURE() << "the show did not end within " << limit << " frames";
        return -1;
    }

    t12_event1* event = nullptr;
};

TEST_F(T12Game, CardBoxCountsUpToItsWildsAndALateBoxStillEnds) {
    mark({{2, 0}, {2, 1}, {3, 2}, {4, 3}, {4, 0}});
    std::vector<std::pair<std::string, int>> texts;
    ASSERT_GT(run_show(T12EVENT::RANDOM_WILDS, &texts), 0);
    // Five marked cells give five counts: the first after 240 frames, the second 120 later, the
    // others 60 apart. The whole list is compared, so a skipped or repeated count fails too.
    const std::vector<std::pair<std::string, int>> expected = {
        {"x 1", 240}, {"x 2", 360}, {"x 3", 420}, {"x 4", 480}, {"x 5", 540}};
    EXPECT_EQ(texts, expected);
    for (auto& reel : cbox->wild_str)
        for (auto& c : reel) EXPECT_FALSE(c.act) << "every wild has reached its cell";
    EXPECT_FALSE(event->EV_CARD_KIND_OBJ->active_self()) << "the box is home";

    // A box that comes in late still stops, shows "x 1" and ends the step.
    event->EventStr.card_org_pos = {200, 0, 0};
    mark({{3, 1}});
    texts.clear();
    // The delayed box needs far more frames than the default limit of 5000 may allow, hence 20000.
    // Its "x 1" must come after frame 300, against frame 240 above.
    ASSERT_GT(run_show(T12EVENT::RANDOM_WILDS, &texts, 20000), 0);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front().first, "x 1");
    EXPECT_GT(texts.front().second, 300);
}

TEST_F(T12Game, FreeSpinBoxWithOneWildCellStartsAtOne) {
    // The free spins wait: the show alone runs.
    main->auto_start_dly = 1 << 30;
    pub_static::playstr.freespinsw = true;
    event->FreeEventCardSet(0);
    mark({{4, 2}});
    std::vector<std::pair<std::string, int>> texts;
    const int frames = run_show(T12EVENT::RANDOM_WILDS, &texts);
    ASSERT_GT(frames, 0);
    ASSERT_FALSE(texts.empty());
    // With the free-spin switch on, the first count comes at frame 120, half of the base game's
    // 240.
    EXPECT_EQ(texts.front(), (std::pair<std::string, int>{"x 1", 120}));
    EXPECT_TRUE(event->EV_CARD_KIND_OBJ->active_self()) << "the box stays in the middle";
    // The switch is static state that outlives this fixture object, so it is put back by hand.
    pub_static::playstr.freespinsw = false;
}

TEST_F(T12Game, WhaleSwimsElevenSecondsThenItsReelsRiseAtLanding) {
    mark({{2, 0}, {2, 1}, {2, 2}, {2, 3}});
    const int frames = run_show(T12EVENT::WHALE);
    // Eleven seconds at 60 frames are 660; the bounds of 719 and 722 leave 59 to 62 frames for the
    // rest of the show.
    EXPECT_GE(frames, 11 * 60 + 59);
    EXPECT_LE(frames, 11 * 60 + 62);
    EXPECT_FALSE(event->ev3_whale_obj->active_self());
    event->Event3ReelAllWildSet(2);
    EXPECT_TRUE(cbox->wild_str[2][3].act);
    // The loop stops at 700 frames if the column is still moving, and the check after it then
    // fails instead of hanging.
    for (int f = 0; f < 700 && cbox->wild_str[2][3].act; ++f) {
        event->FrameUpdate();
        rt.run_frame();
    }
    EXPECT_FALSE(cbox->wild_str[2][3].act) << "the column has risen";
    for (int j = 0; j < 4; ++j) EXPECT_TRUE(event->ev_symbol_spt[2][size_t(j)]->object().active_self());
}

TEST_F(T12Game, AnEventHoldsTheReelsUntilItsShowEnds) {
    int checked = 0;
    for (int n = 0; n < 6 && checked < 2; ++n) {
        press_spin(1600);
        for (int f = 0; f < 100 && state() != GSEQ::REEL_SPIN; ++f) rt.run_frame();
        ASSERT_EQ(state(), GSEQ::REEL_SPIN);
        // Read once the reels spin: 2 means that a show holds them, and the loop below takes the
        // first frame with 0 as the release.
        const bool held = cbox->cbox.yegonum == 2;
        const engine::Button& stop = *main->PB_DEF->P_BUTTONF->Button_stop;
        std::vector<int> starts(5, -1);
        int release = -1;
        for (int f = 1; f < 20000 && !ready() && state() != GSEQ::REEL_FREESPIN_WIN; ++f) {
            rt.run_frame();
            if (held && release < 0) {
                if (cbox->cbox.yegonum == 0) {
                    release = f;
                } else {
                    EXPECT_FALSE(stop.interactable) << "the stop button waits for the show";
                }
            }
            for (int i = 0; i < 5; ++i)
                if (starts[size_t(i)] < 0 && main->reelstr[size_t(i)].stat == 4) starts[size_t(i)] = f;
            if (state() == GSEQ::REEL_STOP) break;
        }
        // Plays the spin out even when no event held it, so that the next press finds the game
        // ready.
        for (int f = 0; f < 60000 && !ready(); ++f) rt.run_frame();
        if (!held) continue;
        ++checked;
        ASSERT_GT(release, 0);
        // A reel that was not seen at stat 4 keeps its -1, which makes the difference too small
        // and fails here, or on the next line for reel 0.
        for (int i = 1; i < 5; ++i) EXPECT_GE(starts[size_t(i)] - starts[size_t(i - 1)], 19) << "reel " << i;
        EXPECT_GE(starts[0] - release, 59);
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
