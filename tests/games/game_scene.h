#pragma once
// A game's scene opened in strict mode and test mode (no server), with the
// game's main class and its builder found on the scene's script object.
// Main is the game's main class; Builder its builder (or games::GameBuilder),
// reached through the game's definitions, so that a test's stand-in
// registered under the builder's name is found too.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "engine/testing.h"
#include "framework/pg_buttoncheck.h"
#include "games/common/module_frame.h"
#include "games/register_all.h"
#include "session/enums.h"
#include "session/pub_static.h"

namespace gametest {

// One state of a spin's road and the frames spent in it.
struct Leg {
    int state;
    int frames;
    bool operator==(const Leg&) const = default;
};

// A builder tried without its scene: a fresh run at level 1, bet 30, one
// per line, in test mode.
class BuilderTest : public ::testing::Test {
protected:
    void SetUp() override {
        pub_static::reset_run();
        pub_static::playstr.gamelevel = 1;
        pub_static::playstr.gamebet = 30;
        pub_static::playstr.line_par_bet = 1;
        pub_static::GAME_TEST_MODE = true;
    }
    void TearDown() override { pub_static::GAME_TEST_MODE = false; }
};

template <class Main, class Builder>
class GameScene : public ::testing::Test {
protected:
    // `scene` is the scene's name; its file is assets/scenes/<scene>.json.
    explicit GameScene(std::string scene) : scene_(std::move(scene)) {}

    void TearDown() override {
        // A stand-in class gives its name back to the game's own class.
        if (stand_in_) slot::register_all_classes();
        pub_static::GAME_TEST_MODE = false;
    }

    // A fresh run in test mode, seeded when a seed is given, with every
    // script class registered and the scene's file known.
    void prepare(std::optional<uint64_t> seed = std::nullopt) {
        pub_static::reset_run();
        pub_static::GAME_TEST_MODE = true;
        if (seed) engine::Random::seed(*seed);
        slot::register_all_classes();
        std::string err;
        ASSERT_TRUE(engine::register_scene_file(std::string(SLOT_SOURCE_DIR) + "/assets/scenes/" + scene_ + ".json",
                                                &err))
            << err;
    }

    // Opens the scene, runs its first frame, finds the main class and the
    // builder and gives the player `credit`.
    void open_scene(int64_t credit) {
        ASSERT_TRUE(engine::scenes().open_now(scene_));
        rt.run_frame();
        script = engine::try_find("SCRIPT_");
        ASSERT_NE(script, nullptr);
        main = script->try_get<Main>();
        ASSERT_NE(main, nullptr);
        cbox = engine::ref_cast<Builder>(main->G_DEF->CBOXF).get();
        ASSERT_NE(cbox, nullptr);
        pub_static::playstr.credit = credit;
    }

    // A fresh run with the scene files read from the source folder and the
    // sound on, opened with the test's stand-in S registered under the name
    // of one of the game's classes (the game's own class is registered again
    // at tear-down).
    template <class S>
    void open_with_stand_in(const char* class_name, int64_t credit) {
        ASSERT_NO_FATAL_FAILURE(prepare());
        pub_static::GAME_BUNDLE_MODE = false;
        pub_static::playstr.sound_sw = true;
        engine::register_component<S>(class_name);
        stand_in_ = true;
        open_scene(credit);
    }

    // The first series' set-up: prepared with `seed` and opened with a large credit.
    void open_seeded(uint64_t seed) {
        ASSERT_NO_FATAL_FAILURE(prepare(seed));
        open_scene(100000000);
    }
    // The same, then each of the game's classes named by `parts` found on
    // the script object; the test fails when one is missing.
    template <class... C>
    void open_seeded(uint64_t seed, C*&... parts) {
        ASSERT_NO_FATAL_FAILURE(open_seeded(seed));
        (find_part(parts), ...);
    }
    template <class C>
    void find_part(C*& part) {
        part = script->try_get<C>();
        ASSERT_NE(part, nullptr);
    }

    static int state() { return pub_static::playstr.reelact; }
    // Play is back in the ready state outside free spins.
    static bool ready() { return state() == GSEQ::REEL_READY && !pub_static::playstr.freespinsw; }

    // Presses spin with the amount the builder is to pay.
    void press_spin(int amount) {
        cbox->use_test_jumsu = true;
        cbox->test_jumsu = amount;
        main->PB_DEF->P_BUTTONF->OnClick_Spin();
    }

    // Presses spin for `amount` and runs frames until play is back in ready
    // (a whole feature when the spin awards one); each_frame runs after every
    // frame. Returns the road of states, closed by a ready leg of no frames
    // when `close_with_ready`; fails after `limit` frames.
    template <class F>
    std::vector<Leg> spin_road(int amount, int limit, F&& each_frame, bool close_with_ready) {
        std::vector<Leg> road{{state(), 0}};
        press_spin(amount);
        for (int f = 0; f < limit; ++f) {
            if (road.back().state != state()) road.push_back({state(), 0});
            rt.run_frame();
            ++road.back().frames;
            each_frame();
            if (ready() && road.size() > 2) {
                if (close_with_ready) road.push_back({state(), 0});
                return road;
            }
        }
        ADD_FAILURE() << "the spin did not return to ready within " << limit << " frames";
        return road;
    }

    // The spin-road property's bound on one spin or event state (a game
    // whose event state counts up an amount sets a larger one).
    int road_state_frames = 3000;

    // What the spin-road property met: features won and spins checked.
    struct RoadTally {
        int features = 0;
        int checked = 0;
    };

    // The spin-road property over seeds 1 to `seeds` (`reopen(seed)` opens
    // the scene anew for every seed after the first) and every amount:
    // every spin returns to ready within `limit` frames with no spin or
    // event state of road_state_frames or more, the amount reaches the prize,
    // a paid spin without an award pays line win + extra win = its amount,
    // and a won feature pays its bank out exactly over its free spins.
    template <class Reopen>
    void check_spin_roads(std::span<const int> amounts, uint64_t seeds, Reopen&& reopen, RoadTally& tally,
                          int limit = 60000) {
        for (uint64_t seed = 1; seed <= seeds; ++seed) {
            if (seed > 1) reopen(seed);
            for (int amount : amounts) {
                SCOPED_TRACE(testing::Message() << "seed " << seed << " amount " << amount);
                check_spin_road(amount, limit, tally);
                if (::testing::Test::HasFatalFailure()) return;
            }
        }
    }

    // Presses the panel's spin button.
    void press_spin_button() {
        ASSERT_TRUE(engine::find("Canvas/UI_DOWN/BUTTON/Button_spin")->get<engine::Button>()->press());
    }

    // One spin (pressed here, or the next free spin) until its spin record is
    // written and play waits again (ready, or the next free spin to come);
    // each_frame runs after every frame until the record. The frames it took,
    // or -1 when either half takes more than `limit` frames.
    template <class F>
    int play_spin(int limit, F&& each_frame) {
        const size_t before = main->spin_records().size();
        if (!pub_static::playstr.freespinsw) press_spin_button();
        const int n = run_until([&] {
            each_frame();
            return main->spin_records().size() > before;
        }, limit);
        if (n < 0) return -1;
        const int m = run_until([] { return state() == GSEQ::REEL_READY || pub_static::playstr.freespinsw; }, limit);
        return m < 0 ? -1 : n + m;
    }
    int play_spin(int limit) {
        return play_spin(limit, [] {});
    }

    // The free spins of the feature the last spin awarded, at most
    // `max_spins`, until play has left free spins; each_frame runs after
    // every frame, each_spin on every free spin's record (each is a free
    // spin). What they paid (line win + extra win), or -1 when a spin took
    // more than `limit` frames.
    template <class F, class S>
    int play_free_spins(int max_spins, int limit, F&& each_frame, S&& each_spin) {
        int paid_out = 0;
        for (int n = 0; n < max_spins; ++n) {
            const size_t before = main->spin_records().size();
            const int frames = run_until([&] {
                each_frame();
                return main->spin_records().size() > before ||
                       (!pub_static::playstr.freespinsw && state() == GSEQ::REEL_READY);
            }, limit);
            if (frames < 0) {
                ADD_FAILURE() << "free spin, state " << state();
                return -1;
            }
            if (main->spin_records().size() == before) break;
            const nlohmann::json& rec = main->spin_records().back();
            EXPECT_EQ(rec["spin"], "free");
            each_spin(rec);
            paid_out += rec["line_win"].template get<int>() + rec["extra_win"].template get<int>();
        }
        return paid_out;
    }

    // Frames until `done`, or -1 after `limit`.
    template <class F>
    int run_until(F&& done, int limit) {
        for (int i = 1; i <= limit; ++i) {
            rt.run_frame();
            if (done()) return i;
        }
        return -1;
    }

    void check_spin_road(int amount, int limit, RoadTally& tally) {
        const uint64_t prize = pub_static::playstr.prize;
        const size_t first = main->spin_records().size();
        const std::vector<Leg> road = spin_road(amount, limit, [this] { if (road_frame) road_frame(); }, false);
        ASSERT_EQ(state(), GSEQ::REEL_READY);
        for (const Leg& l : road)
            if (l.state == GSEQ::REEL_SPIN || l.state == GSEQ::REEL_WILD_EVENT) {
                EXPECT_LT(l.frames, road_state_frames) << "state " << l.state;
            }
        EXPECT_EQ(pub_static::playstr.prize - prize, uint64_t(amount)) << "the amount reaches the prize";
        const auto& recs = main->spin_records();
        ASSERT_GT(recs.size(), first);
        const auto& paid = recs[first];
        int total = 0;
        for (size_t k = first; k < recs.size(); ++k)
            total += recs[k]["line_win"].template get<int>() + recs[k]["extra_win"].template get<int>();
        if (paid["free_awarded"].template get<int>() == 0) {
            EXPECT_EQ(recs.size(), first + 1);
            EXPECT_EQ(paid["line_win"].template get<int>() + paid["extra_win"].template get<int>(), amount);
        } else {
            ++tally.features;
            EXPECT_TRUE(paid["free_awarded"] == 7 || paid["free_awarded"] == 10 || paid["free_awarded"] == 15);
            EXPECT_EQ(total, amount) << "the feature pays its bank";
            EXPECT_EQ(pub_static::freestr.jumsu, 0);
        }
        tally.checked += int(recs.size() - first);
    }

    // A game's own check on every frame of the spin-road property.
    std::function<void()> road_frame;

    engine::Runtime rt;
    engine::testing::StrictScope strict;
    engine::GameObject* script = nullptr;
    Main* main = nullptr;
    Builder* cbox = nullptr;

private:
    std::string scene_;
    bool stand_in_ = false;
};

}  // namespace gametest
