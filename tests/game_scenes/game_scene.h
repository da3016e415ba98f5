#pragma once
// A game's scene opened in strict mode and test mode (no server), with the
// game's main class and its builder found on the scene's script object.
// Main is the game's main class; Builder its builder (or games::GameBuilder),
// reached through the game's definitions, so that a test's stand-in
// registered under the builder's name is found too.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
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
    static bool ready() {
        return state() == GSEQ::REEL_READY && !pub_static::playstr.freespinsw && !pub_static::playstr.respin_sw;
    }

    // The builder builds the base-game spins from now on for `amount`
    // (points per level) in place of the control panel's test draw.
    void aim(int amount) {
        cbox->use_test_jumsu = true;
        cbox->test_jumsu = amount;
    }
    // Presses spin with the amount the builder is to pay.
    void press_spin(int amount) {
        aim(amount);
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

    // The spin-road property's bounds: on one spin or event state (a game
    // whose event state counts up an amount sets a larger one) and on a
    // whole spin with its feature.
    int road_state_frames = 3000;
    int road_frames = 60000;
    // Every free spin's pay is in its spin record (a game that pays a part
    // of the bank outside them clears it; the feature's total still holds).
    bool bank_in_spin_records = true;
    // The feature's end show pays what the bank still holds (outside the
    // spin records) or adds the spins of a 3-symbol award.
    bool end_show_pays = false;
    // A game whose show draws the award's free spins: the least and the
    // most it awards (0, 0: the module's board counts).
    std::array<int, 2> drawn_award{0, 0};

    // What the spin-road property met: features won and spins checked.
    struct RoadTally {
        int features = 0;
        int checked = 0;
    };

    // The money property over seeds 1 to `seeds` (`reopen(seed)` opens the
    // scene anew for every seed after the first) and every amount, in test
    // mode at bet level 1:
    //  - every spin returns to ready within road_frames (or `limit`) frames,
    //    with no spin or event state of road_state_frames or more;
    //  - the amount reaches the prize;
    //  - a spin without an award pays line win + extra win = the amount;
    //  - a won feature's award is the module's own count for its bonus
    //    symbols, it plays exactly the free spins awarded (retriggers
    //    included), its bank is the rest of the amount, its free spins pay
    //    out exactly that bank and its total is the amount.
    // Nothing is left in the bank after any spin. road_frame and road_spin
    // add a game's own checks.
    template <class Reopen>
    void check_spin_roads(std::span<const int> amounts, uint64_t seeds, Reopen&& reopen, RoadTally& tally,
                          int limit = 0) {
        for (uint64_t seed = 1; seed <= seeds; ++seed) {
            if (seed > 1) reopen(seed);
            if (::testing::Test::HasFatalFailure()) return;
            for (int amount : amounts) {
                SCOPED_TRACE(testing::Message() << "seed " << seed << " amount " << amount);
                check_spin_road(amount, limit > 0 ? limit : road_frames, tally);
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
        auto& ps = pub_static::playstr;
        const uint64_t prize = ps.prize;
        const size_t first = main->spin_records().size();
        // The feature's total, as its end board hands it to the result.
        int64_t feature_total = -1;
        int before = state();
        const std::vector<Leg> road = spin_road(amount, limit, [&] {
            if (before == GSEQ::REEL_FREESPIN_RESULT && state() == GSEQ::REEL_RESULT) feature_total = ps.jumsu;
            before = state();
            if (road_frame) road_frame();
        }, false);
        ASSERT_EQ(state(), GSEQ::REEL_READY);
        for (const Leg& l : road)
            if (l.state == GSEQ::REEL_SPIN || l.state == GSEQ::REEL_WILD_EVENT) {
                EXPECT_LT(l.frames, road_state_frames) << "state " << l.state;
            }
        EXPECT_EQ(ps.prize - prize, uint64_t(amount)) << "the amount reaches the prize";
        const auto& recs = main->spin_records();
        ASSERT_GT(recs.size(), first);
        EXPECT_EQ(recs[first]["spin"], "paid");
        // A paid spin and the respins it carried its rest to (a game's
        // respin sequence): the press's paid records, up to the first free
        // spin. The last of them is the one an award is won on.
        size_t lead = 1;
        while (first + lead < recs.size() && recs[first + lead]["spin"] == "paid") ++lead;
        const nlohmann::json& paid = recs[first + lead - 1];
        // A show's own pay (show_win) is apart from the lines' and the extra win.
        auto one_pays = [](const nlohmann::json& r) {
            return r["line_win"].template get<int>() + r["extra_win"].template get<int>() +
                   r.value("show_win", 0);
        };
        int lead_pays = 0;
        for (size_t k = first; k < first + lead; ++k) lead_pays += one_pays(recs[k]);
        const int awarded = paid["free_awarded"].template get<int>();
        const games::FrameParams& params = main->params();
        for (size_t k = first; k < recs.size(); ++k) {
            const int won = recs[k]["free_awarded"].template get<int>();
            if (won == 0) continue;
            // An award from the base game, or a retrigger's in free spins.
            const std::array<int, 3>& own =
                k >= first + lead && params.more_free_spins ? *params.more_free_spins : params.free_spins;
            const int bonus = recs[k]["bonus"].template get<int>();
            if (drawn_award[1] > 0) {
                EXPECT_GE(won, drawn_award[0]) << "an award its show may draw";
                EXPECT_LE(won, drawn_award[1]) << "an award its show may draw";
            } else if (bonus >= 3 && bonus <= 5) {
                EXPECT_EQ(won, own[size_t(bonus - 3)]) << "the module's award for " << bonus << " bonus symbols";
            } else {
                EXPECT_NE(std::find(own.begin(), own.end(), won), own.end()) << "an award of the module's";
            }
        }
        if (awarded == 0) {
            EXPECT_EQ(recs.size(), first + lead);
            EXPECT_EQ(lead_pays, amount) << "line win + extra win is the amount";
        } else {
            ++tally.features;
            EXPECT_EQ(paid["bank"].template get<int>(), amount - lead_pays) << "the bank is the rest of the amount";
            int spins_awarded = 0, free_paid = 0;
            for (size_t k = first; k < recs.size(); ++k) {
                spins_awarded += recs[k]["free_awarded"].template get<int>();
                if (k < first + lead) continue;
                EXPECT_EQ(recs[k]["spin"], "free");
                free_paid += one_pays(recs[k]);
            }
            const int played = int(recs.size() - first - lead);
            if (end_show_pays) {
                EXPECT_GE(played, spins_awarded);
                EXPECT_EQ((played - spins_awarded) % params.free_spins[0], 0) << "the end show adds whole awards of 3";
            } else {
                EXPECT_EQ(played, spins_awarded) << "the feature plays the spins awarded";
            }
            if (bank_in_spin_records) {
                EXPECT_EQ(free_paid, amount - lead_pays) << "the free spins pay out the bank";
            }
            EXPECT_EQ(feature_total, amount) << "the feature's total is the amount";
            if (!end_show_pays) {
                EXPECT_EQ(recs.back()["bank"], 0);
            }
        }
        EXPECT_EQ(pub_static::freestr.jumsu, 0) << "nothing is left in the bank";
        if (road_spin) road_spin(recs.since(first));
        tally.checked += int(recs.size() - first);
    }

    // A game's own checks in the spin-road property: after every frame, and
    // on the spin records of each spin (the paid one first, then its free
    // spins) once play is back in ready.
    std::function<void()> road_frame;
    std::function<void(std::span<const nlohmann::json>)> road_spin;

    // The select at the end of free spins with `bank` left at bet level 2
    // and a total of 40, in a scene whose select text is
    // "FREE_SELECT/free_select_Text": the text it last showed, once it has
    // handed over to the next state; empty and a failure when it does not
    // within `limit` frames. `settle_select` then brings the scene back to
    // ready for the next case.
    std::string play_select(games::GameEvent& ev, int bank, int limit = 3000) {
        auto& ps = pub_static::playstr;
        auto& fs = pub_static::freestr;
        engine::Text* text = engine::find("FREE_SELECT/free_select_Text")->template get<engine::Text>().get();
        ps.gamelevel = 2;
        ps.freespinsw = true;
        fs.jumsu = bank;
        fs.totjum = 40;
        fs.su = 0;
        text->set_text("");
        ev.FreeSelectEventSet();
        ps.reelact = GSEQ::REEL_FREESPIN_SELECT;
        std::string shown;
        const int n = run_until([&] {
            if (text->object().active_self()) shown = text->text();
            return state() != GSEQ::REEL_FREESPIN_SELECT;
        }, limit);
        if (n < 0) ADD_FAILURE() << "the select did not end within " << limit << " frames";
        return shown;
    }
    void settle_select() {
        pub_static::playstr.reelact = GSEQ::REEL_READY;
        pub_static::playstr.freespinsw = false;
        pub_static::freestr = {};
        rt.run_frame();
    }

    // Sets road_frame to call `check` with every spin record on the frame it
    // is written, while the builder still holds that spin (a scene opened
    // anew starts its count again).
    void each_new_record(std::function<void(const nlohmann::json&)> check) {
        road_frame = [this, check = std::move(check), seen = size_t(0), scene = (const Main*)nullptr]() mutable {
            if (main != scene) {
                scene = main;
                seen = 0;
            }
            const auto& recs = main->spin_records();
            if (recs.size() <= seen) return;
            seen = recs.size();
            check(recs.back());
        };
    }

    engine::Runtime rt;
    engine::testing::StrictScope strict;
    engine::GameObject* script = nullptr;
    Main* main = nullptr;
    Builder* cbox = nullptr;

private:
    std::string scene_;
    bool stand_in_ = false;
};

// A builder B whose base-game spins with an amount play no award and a show
// of kind `kind` holding the whole amount in bonusjum (0: its own choice),
// with a chosen preview level (-1: its own choice).
template <class B>
class PinnedShow : public B {
public:
    static inline int kind = 0;
    static inline int preview = -1;

protected:
    void Cbox_BonusAndJumsuSet() override {
        if (kind == 0 && preview < 0) B::Cbox_BonusAndJumsuSet();
    }
    void CboxEventSet() override {
        B::CboxEventSet();
        CBOX_STR& c = this->cbox;
        if (kind == 0 || c.freespin || pub_static::playstr.freespinsw || c.GetJumsu + c.bonusjum <= 0) return;
        if (!c.event1sw) {
            c.bonusjum = c.GetJumsu;
            c.GetJumsu = 0;
        }
        c.event1sw = true;
        c.event1kind = kind;
    }
    void Cbox_YegoSet() override {
        if (preview < 0) return B::Cbox_YegoSet();
        this->cbox.yegonum = preview;
        if (preview > 0) this->StartPreview();
    }
};

}  // namespace gametest
