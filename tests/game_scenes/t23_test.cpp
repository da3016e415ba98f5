// Game t23 in its scene, test mode and strict mode: the respin show after
// an award's teaser (the reels that are not held spin up onto the outcome,
// stopped left to right one per cycle, the held ones never moving), and the
// big-wild drops of the free spins, one per wild reel before any reel lands,
// the wild reels landing silently.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/content.h"
#include "engine/engine.h"
#include "engine/testing.h"
#include "framework/pub_symbol_spin.h"
#include "games/register_all.h"
#include "games/t23/t23_cbox.h"
#include "games/t23/t23_main.h"
#include "games/t23/t23_shows.h"
#include "session/enums.h"
#include "session/pub_static.h"
#include "tests/game_scenes/game_scene.h"

namespace {

// t23's builder with an award of three bonus symbols on every base-game
// spin (when `award`).
class PinnedCbox : public t23_cbox {
public:
    static inline bool award = false;

protected:
    // Free spins keep the game's own draw even while the award is pinned, so only base-game spins
    // are forced.
    void Cbox_BonusAndJumsuSet() override {
        if (!award || pub_static::playstr.freespinsw) {
            t23_cbox::Cbox_BonusAndJumsuSet();
            return;
        }
        cbox.freespin = true;
        cbox.freesu = 3;
        Cbox_SetFreeSpinBigPoint();
        // The target moves to the free spins before it is cleared here. A press of 2000 leaves
        // 2000 in freestr.jumsu and 0 for the award's own window; in the other order both would be
        // 0.
        pub_static::freestr.jumsu = cbox.GetJumsu;
        cbox.GetJumsu = 0;
    }
};

// Typed on t23_cbox and not on the general builder, because the tests call respin_on, held and
// outcome.
class T23Game : public gametest::GameScene<t23_main, t23_cbox> {
protected:
    T23Game() : GameScene("T23_CadrimUlvo") {}
    void SetUp() override { open(23); }
    // Separate from SetUp so that a test can build the scene again with another seed. Each call
    // turns the award back on and registers the pinned builder before the scene is opened.
    void open(uint64_t seed) {
        ASSERT_NO_FATAL_FAILURE(prepare(seed));
        pub_static::GAME_BUNDLE_MODE = false;
        pub_static::playstr.sound_sw = true;
        PinnedCbox::award = true;
        engine::register_component<PinnedCbox>("t23_cbox");
        ASSERT_NO_FATAL_FAILURE(open_scene(100000000));
    }
    void TearDown() override {
        slot::register_all_classes();
        GameScene::TearDown();
    }
    int plays(const char* sound) { return engine::find(sound)->get<engine::AudioSource>()->play_count(); }
    PUB_Symbol_Spin& sym() { return *main->PB_DEF->PB_SYM_SPINF; }
};

TEST_F(T23Game, TheRespinStopsTheOtherReelsLeftToRightOnePerCycle) {
    for (uint64_t seed : {23, 24, 25}) {
        SCOPED_TRACE(seed);
        ASSERT_NO_FATAL_FAILURE(open(seed));
        press_spin(2000);
        ASSERT_GT(run_until([] { return state() == GSEQ::REEL_WILD_EVENT; }, 3000), 0);
        ASSERT_TRUE(cbox->respin_on());
        // A copy taken before the respin runs, to compare with the record once the reels have
        // stopped.
        const t23_cbox::Outcome out = cbox->outcome();
        std::vector<int> respun;
        std::vector<std::vector<int>> held_faces(5);
        for (int i = 0; i < 5; ++i) {
            // Held reels have the symbols of their six slots noted, so that even a change of face
            // without any movement would be found.
            if (!cbox->held(i)) respun.push_back(i);
            else
                for (int j = 0; j < 6; ++j) held_faces[size_t(i)].push_back(sym().GetSymbolKind(i, j));
        }
        std::vector<int> stopping_at(5, -1);
        std::vector<float> top(5, 0.0f);
        int f = 0;
        while (state() == GSEQ::REEL_WILD_EVENT && f < 3000) {
            rt.run_frame();
            ++f;
            for (int i = 0; i < 5; ++i) {
                if (cbox->held(i)) {
                    ASSERT_EQ(main->reelstr[size_t(i)].stat, 0) << "a held reel never moves";
                    for (int j = 0; j < 6; ++j) ASSERT_EQ(sym().GetSymbolKind(i, j), held_faces[size_t(i)][size_t(j)]);
                    continue;
                }
                const REEL_STR& r = main->reelstr[size_t(i)];
                // The speed counts only while the reel runs upwards, so a peak reached in the
                // other direction would not satisfy the check below.
                if (r.dir == 1) top[size_t(i)] = std::max(top[size_t(i)], r.speed);
                ASSERT_EQ(r.al, 1.0f) << "the respin does not dim through the reels' alpha";
                if (stopping_at[size_t(i)] < 0 && r.stat == 4) stopping_at[size_t(i)] = f;
            }
        }
        ASSERT_EQ(state(), GSEQ::REEL_STOP);
        // 120 frames of dimming, then each respinning reel is told to stop
        // on frame 180 of its own 240-frame cycle (and begins on the next).
        for (size_t c = 0; c < respun.size(); ++c) {
            // The cycle goes by the reel's place among the respinning ones, not by its index: if
            // reels 1 and 3 respin, they begin to stop on frames 301 and 541.
            const int i = respun[c];
            EXPECT_EQ(stopping_at[size_t(i)], 120 + 240 * int(c) + 181) << "reel " << i;
            // The top speed does depend on the reel's index: 80 for reel 0, 95 for reel 3.
            EXPECT_EQ(top[size_t(i)], float(80 + 5 * i)) << "reel " << i;
            EXPECT_EQ(main->reelstr[size_t(i)].dir, 1) << "reel " << i << " ran up";
        }
        ASSERT_GT(run_until([] { return state() == GSEQ::REEL_RESULT; }, 600), 0);
        const nlohmann::json& rec = main->spin_records().back();
        int lines = 0;
        for (const LINE_STR& l : cbox->LineStr) lines += l.jumsu;
        // The builder's lines and the record are both checked, since the award's amount belongs to
        // the free spins and must not be paid here too.
        EXPECT_EQ(lines, 0) << "the award's window pays no line";
        EXPECT_EQ(rec["line_win"].get<int>() + rec["extra_win"].get<int>(), 0);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(rec["stops"][size_t(i)], out.stops[i]);
            for (int r = 0; r < 4; ++r) EXPECT_EQ(rec["final"][size_t(i)][size_t(r)], out.dim[i][r]);
        }
        EXPECT_EQ(rec["bonus"], 3);
        // The record keeps the window from before the respin apart from the final one; equal
        // windows would mean that the respin changed nothing.
        EXPECT_NE(rec["landed"], rec["final"]);
    }
}

TEST_F(T23Game, AFreeSpinDropsOneBigWildPerWildReelBeforeItsReelsLand) {
    // This first spin wins the free spins. The pin is then switched off, which does not touch the
    // free spins already won.
    ASSERT_GT(play_spin(20000), 0);
    PinnedCbox::award = false;
    ASSERT_TRUE(pub_static::playstr.freespinsw);
    int spins = 0;
    // The cap ends the loop after seven spins even if more are left, and the count at the end
    // fails if they run out sooner.
    while (pub_static::playstr.freespinsw && spins < 7) {
        SCOPED_TRACE(spins);
        const int drops = plays("42free_wild_start_snd"), stops = plays("03reelstop_snd");
        int drops_at_landing = -1;
        // The callback looks at the reels during the spin, because the order of drops and landings
        // can no longer be told once it is over.
        ASSERT_GT(play_spin(20000, [&] {
            if (state() != GSEQ::REEL_SPIN) return;
            bool landed = false;
            for (const REEL_STR& r : main->reelstr) landed = landed || r.stat >= 5;
            // Stored once, on the first frame with a landed reel, so a later drop would leave the
            // number short of the wild reels.
            if (landed && drops_at_landing < 0) drops_at_landing = plays("42free_wild_start_snd") - drops;
        }), 0);
        ++spins;
        int wild_reels = 0;
        const nlohmann::json& rec = main->spin_records().back();
        for (int i = 0; i < 5; ++i) {
            // Row 0 stands for the whole reel; the loop below confirms that all four rows end
            // wild.
            const bool wild = cbox->wild_str[i][0].stat;
            wild_reels += wild;
            for (int r = 0; r < 4; ++r) {
                // No bonus symbol may show on any reel in a free spin, wild or not.
                EXPECT_NE(rec["final"][size_t(i)][size_t(r)], games::R_0B);
                if (wild) {
                    EXPECT_EQ(rec["final"][size_t(i)][size_t(r)], games::R_0W);
                }
            }
        }
        EXPECT_GE(wild_reels, 1);
        EXPECT_LE(wild_reels, 3);
        EXPECT_EQ(drops_at_landing, wild_reels) << "every drop is shown before a reel lands";
        EXPECT_EQ(plays("42free_wild_start_snd") - drops, wild_reels);
        // With two wild reels, just three stop sounds may be heard.
        EXPECT_EQ(plays("03reelstop_snd") - stops, 5 - wild_reels) << "wild reels land silently";
    }
    EXPECT_EQ(spins, 7);
}

}  // namespace
