#pragma once
// Game t02's scene in test mode and strict mode, with its own builder or a
// scripted one that lays out what a test plans (stops, amounts, an event's
// wild cells and reels, a preview kind, a free-spin award).
#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/p_def.h"
#include "framework/p_gameloop.h"
#include "framework/pg_buttoncheck.h"
#include "framework/pub_sound.h"
#include "games/register_all.h"
#include "games/t02/t02_cbox.h"
#include "games/t02/t02_main.h"
#include "games/t02/t02_shows.h"
#include "session/enums.h"
#include "session/pub_static.h"
#include "tests/games/game_scene.h"

namespace gametest {

struct Plan {
    std::array<int, 5> stops{8, 8, 8, 8, 8};
    int line_win = 0;   // points per level
    int extra_win = 0;  // points per level
    int kind = 0;       // event kind; 0 none
    std::vector<std::pair<int, int>> wild_cells;
    std::vector<int> wild_reels;
    int yegonum = 0;    // the preview is not started: the test releases the reels
    int freesu = 0;     // an award of 3-5 bonus symbols; 0 none

    Plan& at(std::array<int, 5> s) { stops = s; return *this; }
    Plan& win(int line, int extra = 0) { line_win = line; extra_win = extra; return *this; }
    Plan& event(int k) { kind = k; return *this; }
    Plan& cells(std::vector<std::pair<int, int>> c) { wild_cells = std::move(c); return *this; }
    Plan& reels(std::vector<int> r) { wild_reels = std::move(r); return *this; }
    Plan& preview(int y) { yegonum = y; return *this; }
    Plan& award(int su) { freesu = su; return *this; }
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
        for (auto& l : LineStr) l = LINE_STR{};
        cbox.GetJumsu = p.line_win;
        cbox.AddJumsu = p.extra_win;
        auto& ps = pub_static::playstr;
        ps.jumsu = p.line_win * ps.gamelevel;
        ps.addjumsu = p.extra_win * ps.gamelevel;
        cbox.yegonum = p.yegonum;
    }
};

class T02Scene : public gametest::GameScene<t02_main, games::GameBuilder> {
protected:
    T02Scene() : GameScene("T02_AskevoTrundil") {}
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(prepare());
        pub_static::GAME_BUNDLE_MODE = false;
        pub_static::playstr.sound_sw = true;
    }
    void TearDown() override {
        ScriptedCbox::plans.clear();
        slot::register_all_classes();
        GameScene::TearDown();
    }

    // Opens the scene, with the scripted builder when `scripted`.
    void open(bool scripted) {
        if (scripted) engine::register_component<ScriptedCbox>("t02_cbox");
        ASSERT_NO_FATAL_FAILURE(open_scene(1000000));
        def = main->PB_DEF.get();
    }

    static int reelact() { return pub_static::playstr.reelact; }
    void press(const char* button) { ASSERT_TRUE(engine::find(button)->get<engine::Button>()->press()); }
    void spin() { press("Canvas/UI_DOWN/BUTTON/Button_spin"); }
    // A paid spin from the ready state back to it.
    void play_spin(int limit = 3000) {
        spin();
        ASSERT_GT(run_until([] { return reelact() != GSEQ::REEL_READY; }, 5), 0);
        ASSERT_GT(run_until([] { return reelact() == GSEQ::REEL_READY; }, limit), 0) << "state " << reelact();
    }
    int plays(const char* sound) { return engine::find(sound)->get<engine::AudioSource>()->play_count(); }
    const nlohmann::json& last_record() const { return main->spin_records().back(); }

    P_def* def = nullptr;
};

}  // namespace gametest
