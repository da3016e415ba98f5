#pragma once
// The bare game scene, opened in strict mode: the shared game-scene part with
// the framework components and the bare module on "SCRIPT_". Online (the
// default) the scene finds the link the lobby kept open, here to an in-memory
// game server (`server`), and is in play from its second frame; with
// test_mode_ it plays without any link.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/content.h"
#include "engine/engine.h"
#include "engine/testing.h"
#include "framework/bare_game.h"
#include "games/register_all.h"
#include "framework/p_def.h"
#include "framework/p_help.h"
#include "framework/pub_bonus_efx.h"
#include "framework/pub_cam.h"
#include "framework/pub_freeboard.h"
#include "framework/pub_sound.h"
#include "framework/pub_symbol_spin.h"
#include "session/pub_static.h"
#include "tools/loopback/memory_link.h"

namespace fwtest {

class BareScene : public ::testing::Test {
protected:
    void SetUp() override {
        pub_static::reset_run();
        pub_static::playstr.sound_sw = sound_on_;
        pub_static::game_group = 1;
        pub_static::GAME_TEST_MODE = test_mode_;
        engine::app().set_reachability(2);
        pub_static::NetWork.use_link_factory(server.factory());
        if (!test_mode_) {
            ASSERT_TRUE(pub_static::NetWork.BeginSocket(ClientSession::kTcpLink, "10.0.0.7", 15320));
        }
        slot::register_all_classes();
        std::string err;
        ASSERT_TRUE(engine::register_scene_file(std::string(SLOT_SOURCE_DIR) + "/assets/scenes/bare_game.json", &err))
            << err;
        if (edit_scene_) {
            engine::SceneDef def = *engine::SceneRegistry::instance().get("bare_game");
            edit_scene_(def.content);
            engine::SceneRegistry::instance().add(std::move(def));
        }
        ASSERT_TRUE(engine::scenes().open_now("bare_game"));
        rt.run_frame();  // the module's start, then its first step
        if (edit_scene_) return;  // a broken scene: the test looks at it itself
        main = engine::find("SCRIPT_")->try_get<bare_main>();
        ASSERT_NE(main, nullptr);
        def = main->PB_DEF.get();
        ASSERT_NE(def, nullptr);
        reels = def->PB_SYM_SPINF.get();
        ASSERT_NE(reels, nullptr);
    }
    // Stand-ins for the scenes a game scene leaves to.
    static void add_exit_scenes() {
        auto& reg = engine::SceneRegistry::instance();
        for (const char* name : {"To_lobby", "To_login", "lobby"})
            reg.add_builder(name, [](engine::Scene& s) { s.create("SCENE_MAIN"); });
    }
    void frames(int n) {
        for (int k = 0; k < n; ++k) rt.run_frame();
    }

    void TearDown() override {
        pub_static::NetWork.EndSocket();
        pub_static::NetWork.use_link_factory({});
        pub_static::reset_run();
    }

    bool sound_on_ = true;
    bool test_mode_ = false;
    // Changes the scene's content before it opens (a scene that lacks a part).
    std::function<void(nlohmann::json&)> edit_scene_;
    loopback::MemoryServer server;
    engine::Runtime rt;
    engine::testing::StrictScope strict;
    bare_main* main = nullptr;
    P_def* def = nullptr;
    PUB_Symbol_Spin* reels = nullptr;
};

}  // namespace fwtest
