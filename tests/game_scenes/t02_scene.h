#pragma once
// Game t02's scene in test mode and strict mode, with its own builder or a
// scripted one that lays out what a test plans (stops, amounts, an event's
// wild cells and reels, a preview kind, a free-spin award).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/p_def.h"
#include "framework/p_gameloop.h"
#include "framework/pg_buttoncheck.h"
#include "framework/pub_sound.h"
#include "games/common/reel_tables.h"
#include "games/register_all.h"
#include "games/t02/t02_cbox.h"
#include "games/t02/t02_main.h"
#include "games/t02/t02_shows.h"
#include "session/enums.h"
#include "session/pub_static.h"
#include "tests/game_scenes/game_scene.h"

namespace gametest {

// t02's strips: the face stop n shows in window row r and stops by bonus reels.

inline const games::StripTable& strips() { return *games::module_tables("t02")->D_REEL; }

// The face that stop n shows in window row r (0 the top row).
inline int face(int reel, int n, int r) { return strips()[size_t(reel)][size_t((n + 2 - r) % 100)]; }

inline bool shows_bonus(int reel, int n) {
    for (int r = 0; r < 3; ++r)
        if (face(reel, n, r) == games::R_0B) return true;
    return false;
}

// The first stop of `reel` whose window shows a bonus symbol (or shows none).
inline int stop_with(int reel, bool bonus) {
    for (int n = 0; n < 100; ++n)
        if (shows_bonus(reel, n) == bonus) return n;
    ADD_FAILURE() << "reel " << reel << " has no such stop";
    return 0;
}

// Stops whose windows show a bonus symbol on exactly the given reels.
inline std::array<int, 5> bonus_on(std::initializer_list<int> reels) {
    std::array<int, 5> s{};
    for (int i = 0; i < 5; ++i) s[size_t(i)] = stop_with(i, std::find(reels.begin(), reels.end(), i) != reels.end());
    return s;
}

struct Plan {
    std::array<int, 5> stops{8, 8, 8, 8, 8};
    int line_win = 0;   // points per level
    int extra_win = 0;  // points per level
    int kind = 0;       // event kind; 0 none
    std::vector<std::pair<int, int>> wild_cells;
    std::vector<int> wild_reels;
    int yegonum = 0;    // the preview is not started: the test releases the reels
    int freesu = 0;     // an award of 3-5 bonus symbols; 0 none
    bool mystery = false;  // mystery symbols to reveal after the stop (changeevsw)

    Plan& at(std::array<int, 5> s) { stops = s; return *this; }
    Plan& win(int line, int extra = 0) { line_win = line; extra_win = extra; return *this; }
    Plan& event(int k) { kind = k; return *this; }
    Plan& cells(std::vector<std::pair<int, int>> c) { wild_cells = std::move(c); return *this; }
    Plan& reels(std::vector<int> r) { wild_reels = std::move(r); return *this; }
    Plan& preview(int y) { yegonum = y; return *this; }
    Plan& award(int su) { freesu = su; return *this; }
    Plan& reveal() { mystery = true; return *this; }
};

// Lays out the next planned spin instead of searching.
class ScriptedCbox : public t02_cbox {
public:
    static inline std::deque<Plan> plans;
    void Compose() override {
        Plan p;
        if (!plans.empty()) {
            p = plans.front();
            plans.pop_front();
        }
        clear_overlay(true);
        for (int i = 0; i < games::REEL_COUNT; ++i) {
            reelstr()[i].num = p.stops[size_t(i)];
            Cbox_GetReel3(i);
        }
        std::memcpy(reelattr, reeldim, sizeof reelattr);
        auto wild = [&](int i, int r) {
            wild_str[i][r].stat = true;
            wild_str[i][r].reelkind = games::R_0W;
            reeldim[i][r] = games::R_0W;
        };
        for (auto [i, r] : p.wild_cells) wild(i, r);
        for (int i : p.wild_reels)
            for (int r = 0; r < 3; ++r) wild(i, r);
        cbox.event1sw = p.kind != 0 && !pub_static::playstr.freespinsw;
        cbox.event1kind = p.kind;
        cbox.freespin = p.freesu != 0;
        cbox.freesu = p.freesu;
        cbox.changeevsw = p.mystery;
        for (auto& l : LineStr) l = LINE_STR{};
        cbox.GetJumsu = p.line_win;
        cbox.AddJumsu = p.extra_win;
        auto& ps = pub_static::playstr;
        ps.jumsu = p.line_win * ps.gamelevel;
        ps.addjumsu = p.extra_win * ps.gamelevel;
        cbox.yegonum = p.yegonum;
    }
};

// t02's scene; Main is the main class the test finds (a stand-in
// registered as "t02_main" before open(), or t02's own).
template <class Main = t02_main>
class T02SceneOf : public gametest::GameScene<Main, games::GameBuilder> {
protected:
    using Base = gametest::GameScene<Main, games::GameBuilder>;
    T02SceneOf() : Base("T02_AskevoTrundil") {}
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(this->prepare());
        pub_static::GAME_BUNDLE_MODE = false;
        pub_static::playstr.sound_sw = true;
    }
    void TearDown() override {
        ScriptedCbox::plans.clear();
        slot::register_all_classes();
        Base::TearDown();
    }

    // Opens the scene, with the scripted builder when `scripted`.
    void open(bool scripted) {
        if (scripted) engine::register_component<ScriptedCbox>("t02_cbox");
        ASSERT_NO_FATAL_FAILURE(this->open_scene(1000000));
        def = this->main->PB_DEF.get();
    }

    static int reelact() { return pub_static::playstr.reelact; }
    void press(const char* button) { ASSERT_TRUE(engine::find(button)->template get<engine::Button>()->press()); }
    void spin() { press("Canvas/UI_DOWN/BUTTON/Button_spin"); }
    // A paid spin from the ready state back to it.
    void play_spin(int limit = 3000) {
        spin();
        ASSERT_GT(this->run_until([] { return reelact() != GSEQ::REEL_READY; }, 5), 0);
        ASSERT_GT(this->run_until([] { return reelact() == GSEQ::REEL_READY; }, limit), 0) << "state " << reelact();
    }
    int plays(const char* sound) { return engine::find(sound)->template get<engine::AudioSource>()->play_count(); }
    const nlohmann::json& last_record() const { return this->main->spin_records().back(); }

    // Spins onto stops 0, 98, mixed ones and a bonus layout: each spin's
    // record shows the window the strips give there, the composed one.
    void expect_landings_on_composed_windows() {
        const std::array<std::array<int, 5>, 5> cases{{{0, 0, 0, 0, 0}, {98, 98, 98, 98, 98}, {99, 1, 50, 97, 3}, {1, 99, 0, 98, 2},
                                                        {bonus_on({0, 1, 2})}}};
        for (const auto& stops : cases) {
            ScriptedCbox::plans.push_back(Plan().at(stops));
            play_spin();
            const nlohmann::json& rec = last_record();
            for (int i = 0; i < 5; ++i)
                for (int r = 0; r < 3; ++r) {
                    SCOPED_TRACE("stop " + std::to_string(stops[size_t(i)]) + " reel " + std::to_string(i));
                    EXPECT_EQ(rec["landed"][size_t(i)][size_t(r)].get<int>(), face(i, stops[size_t(i)], r));
                    EXPECT_EQ(rec["landed"][size_t(i)][size_t(r)].get<int>(), this->cbox->reeldim[i][r]);
                }
            EXPECT_EQ(rec["stops"], nlohmann::json(stops));
            EXPECT_EQ(rec["final"], rec["landed"]);
        }
    }

    // Presses spin and runs until the reels turn; the frames of each reel's
    // stop start (stat 3 to 4) and landing (to 5), counted from the frame
    // the spin started.
    struct Timing {
        std::array<int, 5> stop_begin{-1, -1, -1, -1, -1};
        std::array<int, 5> landed{-1, -1, -1, -1, -1};
    };
    Timing spin_timing(int limit = 1500) {
        Timing t;
        spin();
        this->run_until([] { return reelact() == GSEQ::REEL_SPIN; }, 5);
        for (int f = 1; f <= limit && reelact() == GSEQ::REEL_SPIN; ++f) {
            this->rt.run_frame();
            for (int i = 0; i < 5; ++i) {
                const int st = this->main->reelstr[size_t(i)].stat;
                if (t.stop_begin[size_t(i)] < 0 && st >= 4) t.stop_begin[size_t(i)] = f;
                if (t.landed[size_t(i)] < 0 && (st >= 5 || st == 0)) t.landed[size_t(i)] = f;
            }
        }
        return t;
    }

    P_def* def = nullptr;
};
using T02Scene = T02SceneOf<>;

}  // namespace gametest
