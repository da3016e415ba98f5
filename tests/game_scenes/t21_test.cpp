// Game t21 in its scene, test mode and strict mode: the hold-and-respin show
// from reel 0's landing through its two respins, paying only on its last
// frame, and the reveal state of a spin without the show.
#include <gtest/gtest.h>

#include <vector>

#include "engine/content.h"
#include "engine/engine.h"
#include "engine/testing.h"
#include "games/register_all.h"
#include "games/t21/t21_cbox.h"
#include "games/t21/t21_main.h"
#include "games/t21/t21_shows.h"
#include "session/enums.h"
#include "session/pub_static.h"
#include "tests/game_scenes/game_scene.h"

namespace {

// t21's builder with the show (when `show`) and no award on every base-game
// spin.
class PinnedCbox : public t21_cbox {
public:
    static inline bool show = false;
    // The held cells and the stops of the latest show's first layout.
    static inline WILD_STR first_held[5][games::MAX_ROWS];
    static inline int first_stops[5];

    void Compose() override {
        t21_cbox::Compose();
        std::copy(&wild_str[0][0], &wild_str[0][0] + 5 * games::MAX_ROWS, &first_held[0][0]);
        for (int i = 0; i < 5; ++i) first_stops[i] = reelstr()[i].num;
    }

protected:
    void Cbox_BonusAndJumsuSet() override {
        if (!show) t21_cbox::Cbox_BonusAndJumsuSet();
    }
    void CboxEventSet() override {
        t21_cbox::CboxEventSet();
        if (pub_static::playstr.freespinsw) return;
        cbox.event1sw = show;
        cbox.event1kind = show ? int(T21EVENT::HOLD_RESPIN) : 0;
    }
};

class T21Game : public gametest::GameScene<t21_main, games::GameBuilder> {
protected:
    T21Game() : GameScene("T21_EskalMorbin") {}
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(prepare(21));
        pub_static::GAME_BUNDLE_MODE = false;
        pub_static::playstr.sound_sw = true;
        PinnedCbox::show = false;
        engine::register_component<PinnedCbox>("t21_cbox");
        ASSERT_NO_FATAL_FAILURE(open_scene(100000000));
        event = dynamic_cast<t21_event1*>(main->G_DEF->EV1F.get());
        ASSERT_NE(event, nullptr);
    }
    void TearDown() override {
        slot::register_all_classes();
        GameScene::TearDown();
    }
    int plays(const char* sound) { return engine::find(sound)->get<engine::AudioSource>()->play_count(); }

    t21_event1* event = nullptr;
};

TEST_F(T21Game, TheShowRunsTwoRespinsAndPaysOnItsLastFrame) {
    PinnedCbox::show = true;
    auto& ps = pub_static::playstr;
    for (int amount : {0, 150}) {
        SCOPED_TRACE(amount);
        press_spin(amount);
        std::vector<int> path{state()};
        int reel2_released = -1, reel0_landed = -1;
        for (int f = 1; f < 20000 && state() != GSEQ::REEL_STOP; ++f) {
            const bool paid_before = ps.jumsu + ps.addjumsu != 0;
            rt.run_frame();
            if (path.back() != state()) path.push_back(state());
            if (reel0_landed < 0 && main->reelstr[0].stat >= 5) reel0_landed = f;
            if (reel2_released < 0 && main->reelstr[2].stat == 4) reel2_released = f;
            ASSERT_FALSE(paid_before) << "the show pays on its last frame only";
        }
        ASSERT_EQ(state(), GSEQ::REEL_STOP);
        // Reel 2 is held from reel 0's landing on: 60 frames of the show's
        // start and 120 of its hold at least.
        EXPECT_GE(reel2_released - reel0_landed + 1, 180);
        const std::vector<int> show_path{GSEQ::REEL_PUSH,        GSEQ::REEL_SPIN, GSEQ::REEL_WILD_EVENT,
                                         GSEQ::REEL_SPIN,        GSEQ::REEL_WILD_EVENT, GSEQ::REEL_SPIN,
                                         GSEQ::REEL_WILD_EVENT, GSEQ::REEL_STOP};
        ASSERT_GE(path.size(), show_path.size());
        EXPECT_EQ(std::vector<int>(path.end() - long(show_path.size()), path.end()), show_path);
        EXPECT_EQ(event->EventStr.ev1_spin_su, 3);
        EXPECT_EQ(ps.jumsu + ps.addjumsu, amount);
        ASSERT_GT(run_until([] { return state() == GSEQ::REEL_READY; }, 3000), 0);
        const nlohmann::json& rec = main->spin_records().back();
        EXPECT_EQ(rec["line_win"].get<int>() + rec["extra_win"].get<int>(), amount);
        // The window shows the last layout with every held mystery symbol
        // revealed.
        for (int i = 0; i < 5; ++i)
            for (int r = 0; r < 3; ++r) EXPECT_EQ(rec["final"][size_t(i)][size_t(r)], cbox->reeldim[i][r]);
    }
}

// Show after show, the window ends as the hold says: a cell held in the
// first layout on the wild or on the last respin's reveal symbol (whatever
// its reel landed on under the hold), and a reel held whole on the stop it
// first landed on.
TEST_F(T21Game, HeldCellsEndOnTheirCodesAndWhollyHeldReelsKeepTheirStops) {
    PinnedCbox::show = true;
    int whole = 0;
    for (int k = 0; k < 10; ++k) {
        SCOPED_TRACE(k);
        const size_t before = main->spin_records().size();
        press_spin(25 * (k % 5));
        ASSERT_GT(run_until([&] { return main->spin_records().size() > before && state() == GSEQ::REEL_READY; }, 20000), 0);
        ASSERT_TRUE(cbox->cbox.event1kind == T21EVENT::HOLD_RESPIN);
        const nlohmann::json& rec = main->spin_records().back();
        const int reveal = cbox->cbox.changedsymbol;
        for (int i = 0; i < 5; ++i) {
            bool held_whole = true;
            for (int r = 0; r < 3; ++r) {
                const WILD_STR& w = PinnedCbox::first_held[i][r];
                held_whole = held_whole && w.stat;
                if (w.stat) {
                    EXPECT_EQ(rec["final"][size_t(i)][size_t(r)], w.reelkind == games::R_0W ? games::R_0W : reveal);
                }
            }
            if (!held_whole) continue;
            ++whole;
            EXPECT_EQ(rec["stops"][size_t(i)], PinnedCbox::first_stops[i]) << "reel " << i;
        }
    }
    EXPECT_GT(whole, 0);
}

TEST_F(T21Game, ASpinWithoutTheShowRevealsItsMysterySymbolsInStateSeventeen) {
    int reveals = 0;
    for (int k = 0; k < 40 && reveals < 2; ++k) {
        press_spin(0);
        const auto stood = [] { return state() == GSEQ::REEL_STOP || state() == GSEQ::REEL_CHANGE_EVENT; };
        ASSERT_GT(run_until(stood, 3000), 0);
        EXPECT_EQ(state() == GSEQ::REEL_CHANGE_EVENT, cbox->cbox.changeevsw);
        if (state() == GSEQ::REEL_CHANGE_EVENT) {
            const int sounds = plays("44ev_symbol_change");
            EXPECT_EQ(run_until([] { return state() != GSEQ::REEL_CHANGE_EVENT; }, 200), t21_main::kEnd);
            EXPECT_EQ(plays("44ev_symbol_change") - sounds, 1);
            for (int i = 0; i < 5; ++i)
                for (int r = 0; r < 3; ++r) EXPECT_EQ(cbox->reelattr[i][r], cbox->reeldim[i][r]);
            ++reveals;
        }
        ASSERT_GT(run_until([] { return state() == GSEQ::REEL_READY; }, 3000), 0);
    }
    EXPECT_EQ(reveals, 2);
}

}  // namespace
